#pragma once
// A sprite is a rectangle of a texture: an atlas entry found by name, or a texture made at run
// time.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/media/Color.h"

namespace twinless {

// Textures are owned by the renderer and named by a handle; 0 is "no texture" (a plain
// rectangle of the tint colour).
using TextureId = uint32_t;

struct Sprite {
    std::string name;
    TextureId texture = 0;
    Rect uv{0, 0, 1, 1};  // normalised texture coordinates of the sprite's rectangle
    Vec2 size{0, 0};      // the sprite's natural size in pixels
    // A 1 x N gradient's colours, bottom row first: images draw such a sprite blending its rows
    // in a perceptual colour space instead of letting the texture filter mix them.
    std::vector<Color> gradient{};
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace twinless
