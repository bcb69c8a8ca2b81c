#pragma once
// Sounds made in code, kept between runs so that a second start reads them instead of making
// them again. The file ("sounds.bin" in the cache directory) holds a key, a hash of the file's
// layout and of every recipe in order, then each sound's name, rate and samples, and a checksum of
// it all. A file that is cut short, damaged, written for other recipes or by anything else is not
// used: the sounds are made and the file written anew. Samples outside -1 to 1 or not numbers
// make a file foreign too, so no garbage is ever played.
#include <filesystem>
#include <vector>

#include "content/SoundEffects.h"

namespace twinless {

struct CachedSounds {
    std::vector<AudioClipPtr> clips;  // in the recipes' order
    bool read = false;                // from the file (false: made now)
};

inline constexpr const char* kSoundCacheFile = "sounds.bin";

// The recipes' sounds, from the file in `directory` when it holds them, else made (and the file
// written; a directory that cannot be written only costs the next start the making). An empty
// directory: made, nothing kept.
CachedSounds MakeSoundsWithCache(std::vector<SoundRecipe> recipes,
                                 const std::filesystem::path& directory);

}  // namespace twinless
