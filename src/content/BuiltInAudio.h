#pragma once
// The game's sounds and music, synthesised once, at the first call (the desktop and web
// programs call it at start-up), then shared for the life of the program.
#include <vector>

#include "content/MusicLoop.h"
#include "content/SoundEffects.h"

namespace twinless {

struct BuiltInAudio {
    std::vector<AudioClipPtr> effects;  // in the order of the game's sounds (SoundEffects.h)
    std::vector<AudioClipPtr> stems;    // pad, bass, bells, plucks, percussion
    std::vector<SetMusicMix> mixes;     // one per collectable set
};

const BuiltInAudio& GetBuiltInAudio();

}  // namespace twinless
