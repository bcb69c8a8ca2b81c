#pragma once
// The game's music: one loop in C major of five instrument stems of equal length, made in code
// at start-up, and a full and a soft mix of them for every collectable set.
#include <vector>

#include "model/CollectableType.h"
#include "platform/media/AudioDevice.h"

namespace twinless {

inline constexpr int kMusicSampleRate = 24000;  // soft instruments need little above 10 kHz
inline constexpr float kMusicTempo = 96.0f;     // beats a minute
inline constexpr int kMusicBars = 4;            // of four beats: 10 seconds

// Stems, in this order: pad, bass, bells, plucks, percussion.
std::vector<AudioClipPtr> SynthesiseMusicStems();

struct SetMusicMix {
    CollectableType type;
    MixerSnapshot fullTrack;  // named after the set ("gem")
    MixerSnapshot softTrack;  // "<set>Soft"
};

// One mix for each of the eight sets, in the sets' order.
std::vector<SetMusicMix> MusicMixes();

}  // namespace twinless
