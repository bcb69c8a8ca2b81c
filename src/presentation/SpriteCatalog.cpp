/*
 * Looks sprites up by key through a replaceable finder and remembers each answer, placeholders
 * included. Changing the finder clears the memory, so later lookups ask the new one.
 */
#include "presentation/SpriteCatalog.h"

#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/media/SpriteAtlas.h"

namespace twinless {

SpriteCatalog& Sprites(Engine& engine) {
    return engine.GetServices().Get<SpriteCatalog>();
}

void SpriteCatalog::Use(Finder value) {
    finder = std::move(value);
    found.clear();
}

void SpriteCatalog::UseAtlas(const SpriteAtlas& atlas) {
    // The lambda holds a reference to the atlas, not a copy of it.
    Use([&atlas](std::string_view name) { return atlas.Find(name); });
}

SpritePtr SpriteCatalog::Find(const std::string& name) {
    if (auto it = found.find(name); it != found.end()) return it->second;
    SpritePtr sprite = finder ? finder(name) : nullptr;
    if (!sprite) {
        // Without a finder a placeholder is the expected answer, so only a finder that comes back
        // empty gives a warning.
        if (finder) Log::Warning(Log::Format("The sprite {0} is not in the atlas", name));
        auto placeholder = std::make_shared<Sprite>();
        placeholder->name = name;
        sprite = std::move(placeholder);
    }
    found.emplace(name, sprite);
    return sprite;
}

}  // namespace twinless
