/*
 * Checks the blend of two colours at its ends, halfway and in alpha, measuring colourfulness as
 * the spread between the largest and the smallest channel.
 */
#include "platform/media/PerceptualBlend.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace twinless {
namespace {

float Saturation(Color c) {
    return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b});
}

TEST(PerceptualBlend, EndsAreTheColoursAndHalfwayBetweenComplementsIsNoGrey) {
    const Color pink = Color::FromBytes(0xf2, 0x8c, 0xbf),
                green = Color::FromBytes(0x8c, 0xf2, 0xbf);
    for (float t : {0.0f, 1.0f}) {
        const Color end = BlendPerceptual(pink, green, t), expected = t == 0 ? pink : green;
        EXPECT_NEAR(end.r, expected.r, 0.01f);
        EXPECT_NEAR(end.g, expected.g, 0.01f);
        EXPECT_NEAR(end.b, expected.b, 0.01f);
    }
    // The straight mix of their bytes is a grey; the perceptual blend keeps their colourfulness.
    const Color straight{(pink.r + green.r) / 2, (pink.g + green.g) / 2, (pink.b + green.b) / 2, 1};
    const Color half = BlendPerceptual(pink, green, 0.5f);
    // Red and green swap places between the two colours, so the straight mix is (242 + 140) / 2 =
    // 191 in each channel, a spread of 0.
    EXPECT_LT(Saturation(straight), 0.1f);
    EXPECT_GT(Saturation(half), 0.2f);
    EXPECT_FLOAT_EQ(BlendPerceptual({1, 1, 1, 0}, {1, 1, 1, 1}, 0.25f).a, 0.25f);
}

TEST(PerceptualBlend, AGreyEndOnlyFadesTheOtherColour) {
    const Color grey{0.5f, 0.5f, 0.5f, 1}, blue = Color::FromBytes(0x4a, 0x90, 0xd9);
    const Color half = BlendPerceptual(grey, blue, 0.5f);
    // Bluish on the way, never another hue.
    EXPECT_GT(half.b, half.g);
    // From red to blue the channels rise 0x4a, 0x90, 0xd9; a halfway colour of the same hue must
    // keep that order.
    EXPECT_GT(half.g, half.r);
}

}  // namespace
}  // namespace twinless
