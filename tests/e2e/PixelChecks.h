#pragma once
// Small helpers for the end-to-end checks: named expectations on pixels and a tally.
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/media/Image.h"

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

inline Rgb At(const Image& image, int x, int y) {
    const uint8_t* p = image.Pixel(x, y);
    return {p[0], p[1], p[2]};
}

inline std::string Describe(Rgb c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

// The pixel at (x, y) is within `tolerance` of `expected` on every channel.
inline void ExpectPixel(Tally& tally, const Image& image, int x, int y, Rgb expected, const std::string& what,
                        int tolerance = 6) {
    const Rgb actual = At(image, x, y);
    const bool ok = std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
                    std::abs(actual.b - expected.b) <= tolerance;
    tally.Check(ok, what + " at (" + std::to_string(x) + "," + std::to_string(y) + ") is " + Describe(actual) +
                        ", expected " + Describe(expected));
}

}  // namespace twinless::e2e
