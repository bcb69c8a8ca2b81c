#pragma once
// The game's sound effects, made in code at start-up. Clips are named after the sounds they serve
// and come in the sounds' order: menuPositive, menuNegitive, menuInvalid, menuUnlock,
// correctSelection, correctChime, incorrectSelection, gameEndChime, hint, gameStart, results
// (the clock's tick and the new best's fanfare follow them in the built-in audio). Every one is
// pitched above 300 Hz, so a phone's small speaker keeps it.
#include <string>
#include <vector>

#include "content/Synth.h"
#include "platform/media/AudioDevice.h"

namespace twinless {

inline constexpr int kSoundEffectSampleRate = 44100;

// A sound before it is made: its name and its notes (cheap to write down, and hashed as they are).
struct SoundRecipe {
    std::string name;
    synth::Buffer buffer;

    AudioClipPtr Make();
};

std::vector<SoundRecipe> SoundEffectRecipes();
std::vector<AudioClipPtr> SynthesiseSoundEffects();
// A new best score: a short rising fanfare of bells under a sparkle, brighter than a page's turn
// and shorter than the end chime.
SoundRecipe NewBestRecipe();
AudioClipPtr SynthesiseNewBest();

}  // namespace twinless
