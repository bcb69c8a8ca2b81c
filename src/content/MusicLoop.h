#pragma once
// The game's music: one 80-second loop in C major, made in code bar by bar while it plays. Four
// sections of eight bars (a theme, a bridge in other chords with an arpeggio, the theme again
// with its answers an octave up, and a quiet breakdown that climbs back to the start) over a pad,
// a bass and drums; every collectable set has a lead instrument and a motif of its own (in its
// record), and its full and soft mixes bring in that lead alone.
#include <vector>

#include "model/CollectableType.h"
#include "platform/media/AudioDevice.h"

namespace twinless {

inline constexpr int kMusicSampleRate = 24000;  // soft instruments need little above 10 kHz
inline constexpr float kMusicTempo = 96.0f;     // beats a minute
inline constexpr int kMusicBars = 32;           // of four beats: 80 seconds

// Stems, in this order: pad, bass, drums, arpeggio, then one lead for each set in the sets' order.
enum class MusicStem { pad = 0, bass = 1, drums = 2, arpeggio = 3, firstLead = 4 };
int MusicStemCount();

MusicScorePtr MakeMusicScore();

struct SetMusicMix {
    CollectableType type;
    MixerSnapshot fullTrack;  // named after the set ("gem")
    MixerSnapshot softTrack;  // "<set>Soft"
};

// One mix for each set, in the order of their numbers.
std::vector<SetMusicMix> MusicMixes();

}  // namespace twinless
