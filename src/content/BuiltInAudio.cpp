#include "content/BuiltInAudio.h"

#include "content/LowTimeTick.h"
#include "content/SoundCache.h"

namespace twinless {

namespace {
std::filesystem::path& CacheDirectory() {
    static std::filesystem::path directory;
    return directory;
}
}  // namespace

void UseSoundCache(const std::filesystem::path& directory) {
    CacheDirectory() = directory;
}

const BuiltInAudio& GetBuiltInAudio() {
    static const BuiltInAudio audio = [] {
        std::vector<SoundRecipe> recipes = SoundEffectRecipes();
        // The clock's tick and the new best's fanfare come after the other effects, as their
        // sounds do.
        recipes.push_back(LowTimeTickRecipe());
        recipes.push_back(NewBestRecipe());
        CachedSounds effects = MakeSoundsWithCache(std::move(recipes), CacheDirectory());
        return BuiltInAudio{std::move(effects.clips), MusicMixes(), effects.read};
    }();
    return audio;
}

}  // namespace twinless
