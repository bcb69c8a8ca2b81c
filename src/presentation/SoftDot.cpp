/*
 * Computes a soft white dot as a 32 by 32 texture and shares its sprite among callers. The statics
 * remember one sprite and its renderer without keeping the sprite alive, so the texture goes when
 * the last holder lets go, and a later call makes a new one. A call with a different renderer
 * makes that renderer's sprite the remembered one.
 */
#include "presentation/SoftDot.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace twinless {

SpritePtr SoftDotSprite(IRenderer& renderer) {
    static std::weak_ptr<const Sprite> shared;
    static IRenderer* sharedOwner = nullptr;
    // A living sprite's renderer is alive too, so the same address is the same renderer.
    if (SpritePtr alive = shared.lock(); alive && sharedOwner == &renderer) return alive;

    constexpr int size = 32;
    std::vector<uint8_t> rgba(size_t(size * size * 4));
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Texel centres are mapped to the range -1 to 1: x = 0 gives 0.5 / 32 * 2 - 1 = -0.969
            // and x = 31 gives 0.969, so the dot is symmetric about the middle.
            const float dx = (float(x) + 0.5f) / size * 2 - 1,
                        dy = (float(y) + 0.5f) / size * 2 - 1;
            const float r = std::sqrt(dx * dx + dy * dy);
            // A smooth fall-off from a solid core to the rim.
            const float t = std::clamp((r - 0.35f) / 0.65f, 0.0f, 1.0f);
            // The curve is flat at both ends, so neither the core nor the rim shows an edge.
            // Halfway, t = 0.5 gives 1 - 0.25 * 2 = 0.5, stored as 128.
            const float alpha = 1 - t * t * (3 - 2 * t);
            uint8_t* texel = &rgba[size_t((y * size + x) * 4)];
            texel[0] = texel[1] = texel[2] = 255;
            texel[3] = uint8_t(std::lround(alpha * 255));
        }
    }
    const TextureId texture =
        renderer.CreateTexture(size, size, rgba.data(), TextureFilter::Linear);
    IRenderer* owner = &renderer;
    // The deleter holds a plain pointer to the renderer, which must therefore still exist when the
    // last copy of the sprite is released.
    SpritePtr sprite(
        new Sprite{"softDot", texture, Rect{0, 0, 1, 1}, Vec2{float(size), float(size)}},
        [owner](const Sprite* made) {
            owner->DestroyTexture(made->texture);
            delete made;
        });
    shared = sprite;
    sharedOwner = &renderer;
    return sprite;
}

}  // namespace twinless
