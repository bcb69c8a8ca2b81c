#pragma once
// Colours and rectangles in the driver's answers: a colour as its 8-bit red, green and blue,
// clamped to the channel's range; a rectangle as [x, y, width, height] to a tenth of a pixel.
#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "app/runner/Rounded.h"
#include "platform/core/Geometry.h"
#include "platform/media/Color.h"

namespace twinless {

inline nlohmann::ordered_json RgbJson(Color c) {
    const auto channel = [](float v) { return std::lround(std::clamp(v, 0.0f, 1.0f) * 255); };
    return nlohmann::ordered_json::array({channel(c.r), channel(c.g), channel(c.b)});
}

inline nlohmann::ordered_json RectJson(const Rect& r) {
    return nlohmann::ordered_json::array(
        {Rounded(r.x, 1), Rounded(r.y, 1), Rounded(r.width, 1), Rounded(r.height, 1)});
}

}  // namespace twinless
