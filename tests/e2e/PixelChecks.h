#pragma once
// Small helpers for the end-to-end checks: named expectations on pixels and a tally.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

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

// Pictures shrunk by `step` (each pixel the mean of a step x step block of the first picture's
// size) in a grid on black, `columns` to a row, `gap` pixels apart and around.
inline Bitmap ContactSheet(const std::vector<const Bitmap*>& shots, int step, int columns,
                           int gap) {
    if (shots.empty()) return Bitmap::Blank(1, 1);
    const int cw = shots.front()->width / step, ch = shots.front()->height / step;
    const int rows = int((shots.size() + size_t(columns) - 1) / size_t(columns));
    Bitmap sheet = Bitmap::Blank(columns * (cw + gap) + gap, rows * (ch + gap) + gap);
    for (size_t i = 3; i < sheet.rgba.size(); i += 4) sheet.rgba[i] = 255;
    for (size_t k = 0; k < shots.size(); ++k) {
        const Bitmap& shot = *shots[k];
        const int ox = gap + int(k % size_t(columns)) * (cw + gap),
                  oy = gap + int(k / size_t(columns)) * (ch + gap);
        for (int y = 0; y < ch; ++y)
            for (int x = 0; x < cw; ++x) {
                int sum[3] = {0, 0, 0};
                for (int dy = 0; dy < step; ++dy)
                    for (int dx = 0; dx < step; ++dx) {
                        const uint8_t* p = shot.Pixel(std::min(shot.width - 1, x * step + dx),
                                                      std::min(shot.height - 1, y * step + dy));
                        for (int c = 0; c < 3; ++c) sum[c] += p[c];
                    }
                uint8_t* q = sheet.Pixel(ox + x, oy + y);
                for (int c = 0; c < 3; ++c) q[c] = uint8_t(sum[c] / (step * step));
                q[3] = 255;
            }
    }
    return sheet;
}

}  // namespace twinless::e2e
