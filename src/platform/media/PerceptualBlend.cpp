/*
 * Converts both colours to lightness, chroma and hue, mixes the three separately and converts the
 * result back. ToLch and FromLch undo each other, apart from the clamp on the way out.
 */
#include "platform/media/PerceptualBlend.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace twinless {

namespace {

constexpr float kHalfTurn = std::numbers::pi_v<float>;

// The matrix in ToLch needs linear light, so the sRGB curve is undone first.
float ToLinear(float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}
// A mix can land outside what sRGB can show, so each channel is clamped before it is encoded.
float ToSrgb(float c) {
    c = std::clamp(c, 0.0f, 1.0f);
    return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1 / 2.4f) - 0.055f;
}

struct Lch {
    float l, c, h;
};

Lch ToLch(Color colour) {
    const float r = ToLinear(colour.r), g = ToLinear(colour.g), b = ToLinear(colour.b);
    const float l = std::cbrt(0.4122214708f * r + 0.5363325363f * g + 0.0514459929f * b);
    const float m = std::cbrt(0.2119034982f * r + 0.6806995451f * g + 0.1073969566f * b);
    const float s = std::cbrt(0.0883024619f * r + 0.2817188376f * g + 0.6299787005f * b);
    const float L = 0.2104542553f * l + 0.7936177850f * m - 0.0040720468f * s;
    const float A = 1.9779984951f * l - 2.4285922050f * m + 0.4505937099f * s;
    const float B = 0.0259040371f * l + 0.7827717662f * m - 0.8086757660f * s;
    // The hue is in radians from minus to plus a half turn; BlendPerceptual relies on that range.
    return {L, std::sqrt(A * A + B * B), std::atan2(B, A)};
}

Color FromLch(Lch lch, float alpha) {
    const float A = lch.c * std::cos(lch.h), B = lch.c * std::sin(lch.h);
    const float l = lch.l + 0.3963377774f * A + 0.2158037573f * B;
    const float m = lch.l - 0.1055613458f * A - 0.0638541728f * B;
    const float s = lch.l - 0.0894841775f * A - 1.2914855480f * B;
    // Cubing undoes the cube roots taken in ToLch.
    const float l3 = l * l * l, m3 = m * m * m, s3 = s * s * s;
    return {ToSrgb(4.0767416621f * l3 - 3.3077115913f * m3 + 0.2309699292f * s3),
            ToSrgb(-1.2684380046f * l3 + 2.6097574011f * m3 - 0.3413193965f * s3),
            ToSrgb(-0.0041960863f * l3 - 0.7034186147f * m3 + 1.7076147010f * s3), alpha};
}

}  // namespace

Color BlendPerceptual(Color a, Color b, float t) {
    const Lch p = ToLch(a), q = ToLch(b);
    // A grey has no hue of its own: it takes the other colour's, so the blend only fades.
    constexpr float kGrey = 0.02f;
    const float hp = p.c < kGrey ? q.h : p.h;
    const float hq = q.c < kGrey ? p.h : q.h;
    float turn = hq - hp;  // the shorter way round
    // Hues 3.0 and -3.0 differ by -6.0, which becomes about 0.28. One correction is enough, as two
    // hues are never more than a full turn apart.
    if (turn > kHalfTurn) turn -= 2 * kHalfTurn;
    if (turn < -kHalfTurn) turn += 2 * kHalfTurn;
    // The mixed hue may pass a half turn; FromLch only takes its cosine and sine, so it needs no
    // wrapping.
    const Lch mixed{p.l + (q.l - p.l) * t, p.c + (q.c - p.c) * t, hp + turn * t};
    return FromLch(mixed, a.a + (b.a - a.a) * t);
}

}  // namespace twinless
