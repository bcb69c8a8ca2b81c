#pragma once
// Places the characters of a text in a rectangle: lines broken at '\n', wrapped at spaces (a word
// wider than the box is broken between characters), each line aligned horizontally and the block
// aligned vertically. Positions are pen positions on the baseline, relative to the box's corner.
#include <string_view>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/media/Renderer.h"

namespace twinless {

// What layout needs to know of a font, at a given pixel size.
class IGlyphMetrics {
  public:
    virtual ~IGlyphMetrics() = default;
    virtual float Advance(char32_t codepoint, float size) = 0;
    virtual float Kerning(char32_t left, char32_t right, float size) = 0;
    // Distance from the top of a line to its baseline.
    virtual float Ascent(float size) = 0;
};

struct PlacedGlyph {
    char32_t codepoint;
    float x, y;  // pen position on the baseline
};

struct TextBlock {
    std::vector<PlacedGlyph> glyphs;
    Vec2 size;  // width of the widest line, height of all lines
    int lines = 0;
};

// `box` gives the width to wrap at (when `wrap`) and the area to align in; a box of width 0 never
// wraps.
TextBlock LayOutText(std::u32string_view text, Vec2 box, float size, TextAlign align, bool wrap,
                     IGlyphMetrics& metrics);

}  // namespace twinless
