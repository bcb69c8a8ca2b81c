#include <gtest/gtest.h>

#include "platform/media/TextLayout.h"
#include "platform/media/Utf8.h"

using namespace twinless;

namespace {

// Every character half the size wide, no kerning, baseline at 0.8 of the line.
class MonospaceMetrics : public IGlyphMetrics {
  public:
    float Advance(char32_t, float size) override { return size / 2; }
    float Kerning(char32_t, char32_t, float) override { return 0; }
    float Ascent(float size) override { return size * 0.8f; }
};

std::u32string U(std::string_view text) {
    auto points = DecodeUtf8(text);
    return {points.begin(), points.end()};
}

// The text of each laid-out line, rebuilt from glyph baselines (spaces are not placed).
std::vector<std::string> Lines(const TextBlock& block) {
    std::vector<std::string> lines;
    float baseline = -1e9f;
    for (const PlacedGlyph& glyph : block.glyphs) {
        if (glyph.y != baseline) {
            lines.emplace_back();
            baseline = glyph.y;
        }
        lines.back() += char(glyph.codepoint);
    }
    return lines;
}

}  // namespace

TEST(Utf8, DecodesValidTextAndReplacesEachMalformedByte) {
    struct Case {
        std::string text;
        std::u32string expected;
    };
    const std::vector<Case> cases = {
        {"abc", U"abc"},
        {"\xC3\xA9t\xC3\xA9", U"été"},
        {"\xE2\x9C\x93", U"✓"},
        {"\xF0\x9F\x90\x9A", U"\U0001F41A"},
        {"a\xFF"
         "b",
         U"a\uFFFDb"},                            // invalid lead byte
        {"\xE2\x9C", U"\uFFFD\uFFFD"},            // truncated at the end
        {"\xC0\xAF", U"\uFFFD\uFFFD"},            // overlong '/'
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // a surrogate
        {"\xE2(\xA1", U"\uFFFD(\uFFFD"},          // bad continuation
    };
    for (const Case& c : cases) {
        const auto decoded = DecodeUtf8(c.text);
        EXPECT_EQ(std::u32string(decoded.begin(), decoded.end()), c.expected) << c.text;
    }
}

TEST(TextLayout, WrapsAtSpacesBreaksLongWordsAndKeepsNewlines) {
    MonospaceMetrics metrics;
    struct Case {
        std::string text;
        float width;
        std::vector<std::string> lines;
    };
    // Size 10: each character is 5 pixels wide.
    const std::vector<Case> cases = {
        {"one two three", 30, {"one", "two", "three"}},
        {"one two three", 50, {"onetwo", "three"}},
        {"one two three", 0, {"onetwothree"}},       // width 0 never wraps
        {"abcdefghij", 20, {"abcd", "efgh", "ij"}},  // a word wider than the box
        {"ab\ncd ef", 100, {"ab", "cdef"}},
        {"go  ", 100, {"go"}},
    };
    for (const Case& c : cases) {
        const TextBlock block =
            LayOutText(U(c.text), {c.width, 100}, 10, TextAlign::UpperLeft, true, metrics);
        EXPECT_EQ(Lines(block), c.lines) << c.text << " in " << c.width;
        if (c.width == 0) continue;
        for (const PlacedGlyph& glyph : block.glyphs) EXPECT_LE(glyph.x + 5, c.width) << c.text;
    }
    const TextBlock unwrapped =
        LayOutText(U("one two three"), {40, 100}, 10, TextAlign::UpperLeft, false, metrics);
    EXPECT_EQ(unwrapped.lines, 1);
}

TEST(TextLayout, AlignsEachLineAndTheBlockInTheBox) {
    MonospaceMetrics metrics;
    // "ab" is 10 wide and one line 10 high, in a box of 100 x 50; trailing spaces do not count.
    struct Case {
        TextAlign align;
        float x, baseline;
    };
    const std::vector<Case> cases = {
        {TextAlign::UpperLeft, 0, 8},      {TextAlign::UpperCenter, 45, 8},
        {TextAlign::UpperRight, 90, 8},    {TextAlign::MiddleLeft, 0, 28},
        {TextAlign::MiddleCenter, 45, 28}, {TextAlign::MiddleRight, 90, 28},
        {TextAlign::LowerLeft, 0, 48},     {TextAlign::LowerCenter, 45, 48},
        {TextAlign::LowerRight, 90, 48},
    };
    for (const Case& c : cases) {
        const TextBlock block = LayOutText(U("ab  "), {100, 50}, 10, c.align, true, metrics);
        ASSERT_EQ(block.glyphs.size(), 2u);
        EXPECT_FLOAT_EQ(block.glyphs[0].x, c.x) << int(c.align);
        EXPECT_FLOAT_EQ(block.glyphs[0].y, c.baseline) << int(c.align);
        EXPECT_FLOAT_EQ(block.glyphs[1].x, c.x + 5) << int(c.align);
    }
    const TextBlock twoLines =
        LayOutText(U("abcd ab"), {20, 50}, 10, TextAlign::LowerCenter, true, metrics);
    EXPECT_EQ(twoLines.size.x, 20);
    EXPECT_EQ(twoLines.size.y, 20);
    EXPECT_FLOAT_EQ(twoLines.glyphs[0].x, 0);   // the wide line fills the box
    EXPECT_FLOAT_EQ(twoLines.glyphs[4].x, 5);   // the short one is centred
    EXPECT_FLOAT_EQ(twoLines.glyphs[4].y, 48);  // the last line sits at the bottom
}
