#pragma once
// A palette colour as the game stores it: four 8-bit channels, alpha 255 opaque.
#include <cstdint>

#include "platform/media/Color.h"

namespace twinless {

struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    // Images and labels take colours as channel / 255.
    constexpr Color ToColor() const { return Color::FromBytes(r, g, b, a); }
    friend constexpr bool operator==(const Color32&, const Color32&) = default;
};

}  // namespace twinless
