/*
 * Parses a TrueType font held in memory and answers layout and rasterising queries through
 * stb_truetype. A query maps its code point to a glyph index, then reads metrics cached in font
 * units, so one entry serves every text size and scaling happens on return. The caches fill during
 * queries without a lock, so one font must not be queried from two threads at once.
 */
#include "platform/media/Font.h"

#include "platform/media/Bitmap.h"

#include <stb/stb_truetype.h>

#include "platform/media/MediaFile.h"

namespace twinless {

std::unique_ptr<Font> Font::Load(const std::string& path, std::string* error) {
    const std::optional<std::string> bytes = ReadMediaFile(path, error);
    if (!bytes) return nullptr;
    std::string reason;
    auto font = FromBytes(std::vector<uint8_t>(bytes->begin(), bytes->end()), &reason);
    if (!font && error) *error = path + ": " + reason;
    return font;
}

std::unique_ptr<Font> Font::FromBytes(std::vector<uint8_t> bytes, std::string* error) {
    std::unique_ptr<Font> font(new Font());
    // stb_truetype keeps a pointer into this buffer instead of copying it, so the bytes must stay
    // unchanged in the font for as long as `info` is used.
    font->bytes = std::move(bytes);
    font->info = std::make_unique<stbtt_fontinfo>();
    const int offset =
        font->bytes.empty() ? -1 : stbtt_GetFontOffsetForIndex(font->bytes.data(), 0);
    if (offset < 0 || !stbtt_InitFont(font->info.get(), font->bytes.data(), offset)) {
        if (error) *error = "not a TrueType font";
        return nullptr;
    }
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(font->info.get(), &ascent, &descent, &lineGap);
    // Descent is normally negative: ascent 800 and descent -200 span 1000 units, so size 20 scales
    // by 0.02. The check also keeps the division below from dividing by zero.
    if (ascent - descent <= 0) {
        if (error) *error = "font has no vertical metrics";
        return nullptr;
    }
    font->ascentUnits = ascent;
    font->unitsToLineHeight = 1.0f / float(ascent - descent);
    return font;
}

// Defined here because deleting `info` needs the full stbtt_fontinfo, which the header only
// forward-declares.
Font::~Font() = default;

int Font::GlyphIndex(char32_t codepoint) {
    auto it = glyphIndices.find(codepoint);
    if (it != glyphIndices.end()) return it->second;
    // A code point the font lacks gives index 0, the missing-glyph shape, and that answer is
    // cached as well.
    const int index = stbtt_FindGlyphIndex(info.get(), int(codepoint));
    glyphIndices.emplace(codepoint, index);
    return index;
}

float Font::Advance(char32_t codepoint, float size) {
    const int glyph = GlyphIndex(codepoint);
    auto it = advances.find(glyph);
    if (it == advances.end()) {
        int advance = 0, bearing = 0;
        stbtt_GetGlyphHMetrics(info.get(), glyph, &advance, &bearing);
        it = advances.emplace(glyph, advance).first;
    }
    return float(it->second) * Scale(size);
}

float Font::Kerning(char32_t left, char32_t right, float size) {
    const int a = GlyphIndex(left), b = GlyphIndex(right);
    // The left glyph fills the high half, so the pairs (3, 5) and (5, 3) get separate entries.
    const uint64_t key = (uint64_t(uint32_t(a)) << 32) | uint32_t(b);
    auto it = kerningPairs.find(key);
    if (it == kerningPairs.end())
        it = kerningPairs.emplace(key, stbtt_GetGlyphKernAdvance(info.get(), a, b)).first;
    return float(it->second) * Scale(size);
}

float Font::Ascent(float size) {
    return float(ascentUnits) * Scale(size);
}

GlyphBitmap Font::Rasterise(char32_t codepoint, int pixelSize) {
    GlyphBitmap bitmap;
    const int glyph = GlyphIndex(codepoint);
    const float scale = Scale(float(pixelSize));
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(info.get(), glyph, scale, scale, &x0, &y0, &x1, &y1);
    bitmap.width = x1 - x0;
    bitmap.height = y1 - y0;
    bitmap.offsetX = x0;
    bitmap.offsetY = y0;
    if (bitmap.width <= 0 || bitmap.height <= 0) {
        // Both sides become zero because DilateCoverage and GlyphAtlas::Place test only the width
        // for an empty glyph.
        bitmap.width = bitmap.height = 0;
        return bitmap;
    }
    bitmap.coverage.assign(size_t(bitmap.width) * size_t(bitmap.height), 0);
    stbtt_MakeGlyphBitmap(info.get(), bitmap.coverage.data(), bitmap.width, bitmap.height,
                          bitmap.width, scale, scale, glyph);
    return bitmap;
}

}  // namespace twinless
