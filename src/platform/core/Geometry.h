#pragma once
// Points and rectangles shared by the node tree, input, drawing and the UI.
namespace twinless {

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
