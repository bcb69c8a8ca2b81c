#include "theme/GradientMaker.h"

#include <cstdint>
#include <vector>

namespace twinless {

SpritePtr GradientMaker::GraidentWithColors(const ColorList* colors) {
    // An empty list has no rows to make a texture of; it is treated like no list.
    if (!colors || colors->empty()) return nullptr;
    const int height = static_cast<int>(colors->size());
    // The renderer takes rows from the top; colour 0 belongs at the bottom.
    std::vector<uint8_t> rgba;
    rgba.reserve(colors->size() * 4);
    for (auto it = colors->rbegin(); it != colors->rend(); ++it) {
        rgba.insert(rgba.end(), {it->r, it->g, it->b, it->a});
    }
    const TextureId texture = renderer.CreateTexture(1, height, rgba.data(), TextureFilter::Linear);

    IRenderer* owner = &renderer;
    auto* sprite =
        new Sprite{"gradient", texture, Rect{0, 0, 1, 1}, Vec2{1, static_cast<float>(height)}};
    for (const Color32& c : *colors) sprite->gradient.push_back(c.ToColor());
    return SpritePtr(sprite, [owner](const Sprite* made) {
        owner->DestroyTexture(made->texture);
        delete made;
    });
}

}  // namespace twinless
