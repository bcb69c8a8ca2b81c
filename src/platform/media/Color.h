#pragma once
// Colours shared by drawing, the UI and the game's palettes.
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

}  // namespace twinless
