#pragma once
// A TrueType font (stb_truetype): metrics for layout and coverage bitmaps for the glyph atlas.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/media/TextLayout.h"

struct stbtt_fontinfo;

namespace twinless {

struct GlyphBitmap {
    int width = 0, height = 0;
    int offsetX = 0, offsetY = 0;   // top-left corner relative to the pen on the baseline
    std::vector<uint8_t> coverage;  // width * height, 0..255
};

class Font : public IGlyphMetrics {
  public:
    // Reads a .ttf file; nothing (and a reason in `error`) when it is missing or not a font.
    static std::unique_ptr<Font> Load(const std::string& path, std::string* error = nullptr);
    static std::unique_ptr<Font> FromBytes(std::vector<uint8_t> bytes,
                                           std::string* error = nullptr);
    ~Font() override;

    float Advance(char32_t codepoint, float size) override;
    float Kerning(char32_t left, char32_t right, float size) override;
    float Ascent(float size) override;

    GlyphBitmap Rasterise(char32_t codepoint, int pixelSize);

  private:
    Font() = default;
    int GlyphIndex(char32_t codepoint);
    float Scale(float size) const { return size * unitsToLineHeight; }

    std::vector<uint8_t> bytes;
    std::unique_ptr<stbtt_fontinfo> info;
    float unitsToLineHeight = 0;  // 1 / (ascent - descent) in font units
    int ascentUnits = 0;
    std::unordered_map<char32_t, int> glyphIndices;
    std::unordered_map<int, int> advances;           // glyph index -> advance in font units
    std::unordered_map<uint64_t, int> kerningPairs;  // glyph pair -> kerning in font units
};

}  // namespace twinless
