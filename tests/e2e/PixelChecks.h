#pragma once
// Small helpers for the end-to-end checks: named expectations on pixels and a tally.
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/core/Geometry.h"
#include "platform/media/Bitmap.h"
#include "platform/media/Color.h"

namespace twinless::e2e {

struct Tally {
    int passed = 0, failed = 0;
    void Check(bool ok, const std::string& what) {
        (ok ? passed : failed)++;
        std::printf("%s %s\n", ok ? "ok  " : "FAIL", what.c_str());
    }
};

struct Rgb {
    int r, g, b;
};

inline Rgb At(const Bitmap& image, int x, int y) {
    const uint8_t* p = image.Pixel(x, y);
    return {p[0], p[1], p[2]};
}

inline std::string Describe(Rgb c) {
    return std::string("(") + std::to_string(c.r) + std::string(",") + std::to_string(c.g) +
           std::string(",") + std::to_string(c.b) + ")";
}

// The pixel at (x, y) is within `tolerance` of `expected` on every channel.
inline void ExpectPixel(Tally& tally, const Bitmap& image, int x, int y, Rgb expected,
                        const std::string& what, int tolerance = 6) {
    const Rgb actual = At(image, x, y);
    const bool ok = std::abs(actual.r - expected.r) <= tolerance &&
                    std::abs(actual.g - expected.g) <= tolerance &&
                    std::abs(actual.b - expected.b) <= tolerance;
    tally.Check(ok, what + std::string(" at (") + std::to_string(x) + std::string(",") +
                        std::to_string(y) + ") is " + Describe(actual) + ", expected " +
                        Describe(expected));
}

// Pixels of the box within `tolerance` of `colour` on every channel.
inline int CountNear(const Bitmap& image, const Rect& box, Rgb colour, int tolerance) {
    int count = 0;
    for (int y = int(box.y); y < int(box.y + box.height); ++y)
        for (int x = int(box.x); x < int(box.x + box.width); ++x) {
            const Rgb c = At(image, x, y);
            if (std::abs(c.r - colour.r) <= tolerance && std::abs(c.g - colour.g) <= tolerance &&
                std::abs(c.b - colour.b) <= tolerance)
                ++count;
        }
    return count;
}

}  // namespace twinless::e2e
