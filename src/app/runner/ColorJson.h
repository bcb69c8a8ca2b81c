#pragma once
// A colour in the driver's answers: its 8-bit red, green and blue, clamped to the channel's range.
#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/media/Color.h"

namespace twinless {

inline nlohmann::ordered_json RgbJson(Color c) {
    const auto channel = [](float v) { return std::lround(std::clamp(v, 0.0f, 1.0f) * 255); };
    return nlohmann::ordered_json::array({channel(c.r), channel(c.g), channel(c.b)});
}

}  // namespace twinless
