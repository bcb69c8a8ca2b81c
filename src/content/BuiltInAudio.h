#pragma once
// The game's sound effects and music mixes, synthesised once, at the first call (the desktop and
// web programs call it at start-up), then shared for the life of the program. The music itself
// is not kept here: its score (MakeMusicScore) goes to the audio device's mixer, which makes
// each bar as it comes.
#include <filesystem>
#include <vector>

#include "content/MusicLoop.h"
#include "content/SoundEffects.h"

namespace twinless {

struct BuiltInAudio {
    std::vector<AudioClipPtr> effects;  // in the order of the game's sounds (SoundEffects.h)
    std::vector<SetMusicMix> mixes;     // one per collectable set, over the stems in their order
    bool effectsRead = false;           // from the cache: nothing was synthesised
};

// Where the effects are kept between runs (SoundCache.h); called before the first
// GetBuiltInAudio, as the desktop program does. Without it every run makes them.
void UseSoundCache(const std::filesystem::path& directory);

const BuiltInAudio& GetBuiltInAudio();

}  // namespace twinless
