#pragma once
// The sprites of the game's art by catalogue key ("gem/dimond"), for the scenes that build the
// pieces' templates: a service of the engine (Sprites). The app hands it the window's packed atlas
// before the first scene is built; without one (headless runs, tests) every key gives a named
// sprite without a texture, which draws as a plain rectangle of its
// tint and still tells the draw list which picture was meant. A key the atlas does not have is
// reported once and falls back the same way, so a missing picture never stops a scene.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/media/Sprite.h"

namespace twinless {

class Engine;

class SpriteAtlas;

class SpriteCatalog {
  public:
    using Finder = std::function<SpritePtr(std::string_view name)>;

    // The atlas lookup to use from now on; an empty finder goes back to named placeholders.
    void Use(Finder finder);
    // Sprites from the packed atlas, which must outlive their use.
    void UseAtlas(const SpriteAtlas& atlas);
    bool HasAtlas() const { return static_cast<bool>(finder); }
    // Always a sprite: the same object for the same key until the finder changes.
    SpritePtr Find(const std::string& name);

    // Whether a group's pictures ("gem": a set's) are ready to draw, and asks for them when they
    // are not: a paged atlas makes a page only once asked. Without a readiness every group is.
    using Readiness = std::function<bool(std::string_view group)>;
    void UseReadiness(Readiness value) { readiness = std::move(value); }
    bool GroupReady(std::string_view group) const { return !readiness || readiness(group); }

  private:
    Finder finder;
    Readiness readiness;
    std::map<std::string, SpritePtr, std::less<>> found;
};

// The engine's sprite catalogue: the one the app provided, or one of named placeholders made on
// first use.
SpriteCatalog& Sprites(Engine& engine);

}  // namespace twinless
