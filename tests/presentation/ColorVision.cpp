/*
 * Recolours an RGBA picture to show how it looks with a colour-vision deficiency. Each pixel's
 * channels are decoded from sRGB to linear light through a table, mixed by the 3x3 matrix of the
 * chosen deficiency, then clamped and encoded back to bytes. The matrix only fits linear values,
 * so the decoding has to come before it and the encoding after.
 */
#include "presentation/ColorVision.h"

#include <algorithm>
#include <cmath>

namespace twinless::art {

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// Severity 1.0 rows of the model's table.
const Matrix& MatrixFor(Deficiency deficiency) {
    // Each row sums to 1 within rounding, here 0.152286 + 1.052583 - 0.204868 = 1.000001, so greys
    // stay grey; a mistyped coefficient would tint them.
    static const Matrix protanopia{{{0.152286, 1.052583, -0.204868},
                                    {0.114503, 0.786281, 0.099216},
                                    {-0.003882, -0.048116, 1.051998}}};
    static const Matrix deuteranopia{{{0.367322, 0.860646, -0.227968},
                                      {0.280085, 0.672501, 0.047413},
                                      {-0.011820, 0.042940, 0.968881}}};
    static const Matrix tritanopia{{{1.255528, -0.076749, -0.178779},
                                    {-0.078411, 0.930809, 0.147602},
                                    {0.004733, 0.691367, 0.303900}}};
    switch (deficiency) {
        case Deficiency::protanopia:
            return protanopia;
        case Deficiency::deuteranopia:
            return deuteranopia;
        case Deficiency::tritanopia:
            return tritanopia;
    }
    return deuteranopia;
}

double ToLinear(uint8_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

uint8_t ToSrgb(double linear) {
    // The mix can leave the range 0 to 1: pure green under protanopia gives 1.052583 for red and
    // -0.048116 for blue. Without the clamp the cast to a byte would not yield 255 and 0.
    const double c = std::clamp(linear, 0.0, 1.0);
    const double encoded = c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
    return static_cast<uint8_t>(std::lround(encoded * 255));
}

}  // namespace

std::string DeficiencyName(Deficiency deficiency) {
    switch (deficiency) {
        case Deficiency::protanopia:
            return "protanopia";
        case Deficiency::deuteranopia:
            return "deuteranopia";
        case Deficiency::tritanopia:
            return "tritanopia";
    }
    return "?";
}

Picture Simulated(const Picture& picture, Deficiency deficiency) {
    const Matrix& m = MatrixFor(deficiency);
    Picture out = picture;
    // A lookup per channel value: pictures are large and the curve is the slow part.
    static const auto linear = [] {
        std::array<double, 256> table{};
        for (int i = 0; i < 256; ++i) table[size_t(i)] = ToLinear(uint8_t(i));
        return table;
    }();
    // Steps one pixel of four bytes at a time; the bound skips an incomplete pixel at the end.
    // Alpha is not written, so it keeps the value copied from the input.
    for (size_t i = 0; i + 3 < out.rgba.size(); i += 4) {
        const double rgb[3] = {linear[picture.rgba[i]], linear[picture.rgba[i + 1]],
                               linear[picture.rgba[i + 2]]};
        for (int row = 0; row < 3; ++row) {
            out.rgba[i + size_t(row)] =
                ToSrgb(m[size_t(row)][0] * rgb[0] + m[size_t(row)][1] * rgb[1] +
                       m[size_t(row)][2] * rgb[2]);
        }
    }
    return out;
}

}  // namespace twinless::art
