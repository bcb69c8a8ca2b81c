/*
 * Lays text out in two passes: the text is first cut into lines with their widths, then the glyphs
 * of each line are placed. LayOutText splits at '\n' and gives each paragraph to WrapParagraph, or
 * makes it one line when not wrapping. Lines are index ranges into the whole text, so kerning can
 * look at neighbouring characters. The block's size must be known before the first glyph is
 * placed, because alignment depends on it.
 */
#include "platform/media/TextLayout.h"

#include <algorithm>

namespace twinless {

namespace {

struct Line {
    size_t begin, end;  // [begin, end) of the text, trailing spaces excluded
    float width;
};

bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000;
}

// Width of text[begin, end) laid out on one line.
float MeasureRun(std::u32string_view text, size_t begin, size_t end, float size,
                 IGlyphMetrics& metrics) {
    float width = 0;
    for (size_t i = begin; i < end; ++i) {
        width += metrics.Advance(text[i], size);
        // Kerning counts only between characters inside the run, not towards the one after it.
        if (i + 1 < end) width += metrics.Kerning(text[i], text[i + 1], size);
    }
    return width;
}

// Greedy wrapping of one paragraph (no '\n' inside) into lines no wider than `limit`.
void WrapParagraph(std::u32string_view text, size_t begin, size_t end, float limit, float size,
                   IGlyphMetrics& metrics, std::vector<Line>& lines) {
    // lineEnd == lineBegin means that the line holds no word yet. With advances of 1 and a limit
    // of 4, "ab cde" accepts "ab" (2), finds "ab cde" (6) too wide, and starts the next line at
    // "cde".
    size_t lineBegin = begin;
    size_t lineEnd = begin;  // end of the last whole word on the line
    float lineWidth = 0;
    size_t i = begin;
    while (i < end) {
        size_t wordBegin = i;
        while (wordBegin < end && IsSpace(text[wordBegin])) ++wordBegin;
        size_t wordEnd = wordBegin;
        while (wordEnd < end && !IsSpace(text[wordEnd])) ++wordEnd;
        // Only spaces were left, so the line keeps ending at its last word.
        if (wordBegin == end) break;
        // Measured again from the line's start, so the spaces and kerning between words count.
        const float candidate = MeasureRun(text, lineBegin, wordEnd, size, metrics);
        if (candidate <= limit || lineEnd == lineBegin) {
            if (candidate <= limit) {
                lineEnd = wordEnd;
                lineWidth = candidate;
                i = wordEnd;
                continue;
            }
            // A word alone wider than the box: break it between characters.
            size_t cut = wordBegin;
            float width = 0;
            while (cut < wordEnd) {
                const float next = MeasureRun(text, lineBegin, cut + 1, size, metrics);
                // A line takes at least one character even if that is too wide, otherwise the loop
                // would never advance. At a limit of 3 and advances of 1, "abcdefg" becomes "abc",
                // "def" and "g".
                if (next > limit && cut > lineBegin) break;
                width = next;
                ++cut;
            }
            lines.push_back({lineBegin, cut, width});
            lineBegin = lineEnd = i = cut;
            lineWidth = 0;
            continue;
        }
        lines.push_back({lineBegin, lineEnd, lineWidth});
        // The word that did not fit is tried again as the first of a new line, and the spaces
        // before it are dropped.
        lineBegin = lineEnd = wordBegin;
        lineWidth = 0;
        i = wordBegin;
    }
    // An empty paragraph gets its blank line here.
    lines.push_back({lineBegin, lineEnd, lineWidth});
}

float AlignOffset(float space, int which) {
    // Space is negative when the text is larger than the box; centring then overflows equally on
    // both sides.
    return which == 0 ? 0 : which == 1 ? space / 2 : space;
}

}  // namespace

TextBlock LayOutText(std::u32string_view text, Vec2 box, float size, TextAlign align, bool wrap,
                     IGlyphMetrics& metrics) {
    const bool wraps = wrap && box.x > 0;
    std::vector<Line> lines;
    size_t paragraphBegin = 0;
    // Runs one past the last character so that the end of the text closes the last paragraph;
    // empty text thus gives one line.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != U'\n') continue;
        size_t paragraphEnd = i;
        if (wraps) {
            WrapParagraph(text, paragraphBegin, paragraphEnd, box.x, size, metrics, lines);
        } else {
            size_t end = paragraphEnd;
            while (end > paragraphBegin && IsSpace(text[end - 1])) --end;
            lines.push_back(
                {paragraphBegin, end, MeasureRun(text, paragraphBegin, end, size, metrics)});
        }
        paragraphBegin = i + 1;
    }

    TextBlock block;
    block.lines = int(lines.size());
    const float lineHeight = size;
    block.size.y = lineHeight * float(lines.size());
    for (const Line& line : lines) block.size.x = std::max(block.size.x, line.width);

    // The alignment counts row by row: 5 is row 1, column 2, the middle right.
    const int row = int(align) / 3;     // upper, middle, lower
    const int column = int(align) % 3;  // left, center, right
    const float top = AlignOffset(box.y - block.size.y, row);
    const float ascent = metrics.Ascent(size);
    for (size_t l = 0; l < lines.size(); ++l) {
        const Line& line = lines[l];
        float x = AlignOffset(box.x - line.width, column);
        const float baseline = top + lineHeight * float(l) + ascent;
        for (size_t i = line.begin; i < line.end; ++i) {
            // Spaces make no glyph but still move the pen. The steps must match MeasureRun, or
            // aligned lines would miss their edge.
            if (!IsSpace(text[i])) block.glyphs.push_back({text[i], x, baseline});
            x += metrics.Advance(text[i], size);
            if (i + 1 < line.end) x += metrics.Kerning(text[i], text[i + 1], size);
        }
    }
    return block;
}

}  // namespace twinless
