#pragma once
// Colours and rectangles shared by drawing, the UI and the game's palettes.
#include <cstdint>

namespace twinless {

// A colour as the renderer takes it: four channels from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    static constexpr Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    friend constexpr bool operator==(const Color&, const Color&) = default;
};

struct Vec2 {
    float x = 0, y = 0;
    friend constexpr bool operator==(const Vec2&, const Vec2&) = default;
};

// A rectangle in screen pixels: origin at the top left, y growing downwards.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    bool Contains(Vec2 point) const {
        return point.x >= x && point.y >= y && point.x < x + width && point.y < y + height;
    }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace twinless
