#pragma once
// Glyph images rasterised on first use and kept on alpha texture pages (shelf packing), one byte
// a texel. A glyph samples white with its coverage as alpha, so the Default material tints it
// like any sprite. Styled
// text asks for an outlined variant: the coverage dilated by the outline's radius.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/media/Font.h"
#include "platform/media/GpuDevice.h"

namespace twinless {

struct GlyphImage {
    TextureId texture = 0;  // 0: nothing to draw (a space, a glyph the font lacks an outline for)
    Rect uv;
    float offsetX = 0, offsetY = 0, width = 0, height = 0;  // pixels, relative to the pen
};

class GlyphAtlas {
  public:
    static constexpr int kPageSize = 512;  // pages are added as sizes and scripts need them

    GlyphAtlas(IGpuDevice& gpu, Font& font) : gpu(gpu), font(font) {}
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    const GlyphImage& Find(char32_t codepoint, int pixelSize, int outlineRadius);
    // Uploads what was rasterised since the last call; before the frame is drawn.
    bool Flush();
    size_t PageCount() const { return pages.size(); }
    size_t GlyphCount() const { return glyphs.size(); }

  private:
    struct Page {
        TextureId texture = 0;
        std::vector<uint8_t> coverage;  // the texture's texels, uploaded as rows change
        int shelfX = 0, shelfY = 0, shelfHeight = 0;
        int dirtyTop = kPageSize, dirtyBottom = 0;
    };
    struct Key {
        char32_t codepoint;
        int pixelSize;
        int outlineRadius;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const {
            return std::hash<uint64_t>()((uint64_t(key.codepoint) << 24) ^
                                         (uint64_t(key.pixelSize) << 8) ^
                                         uint64_t(key.outlineRadius));
        }
    };

    GlyphImage Place(const GlyphBitmap& bitmap);
    Page& PageWithRoom(int width, int height, int& x, int& y);

    IGpuDevice& gpu;
    Font& font;
    std::vector<Page> pages;
    std::unordered_map<Key, GlyphImage, KeyHash> glyphs;
};

// The coverage grown by `radius` pixels with a soft edge: the outline drawn behind a glyph.
GlyphBitmap DilateCoverage(const GlyphBitmap& bitmap, int radius);

}  // namespace twinless
