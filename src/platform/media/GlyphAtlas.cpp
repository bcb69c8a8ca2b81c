#include "platform/media/GlyphAtlas.h"

#include <algorithm>
#include <cmath>

namespace twinless {

namespace {
constexpr int kPadding = 1;  // a transparent gap so linear filtering never reaches a neighbour
}

GlyphAtlas::~GlyphAtlas() {
    for (Page& page : pages) gpu.DestroyTexture(page.texture);
}

GlyphBitmap DilateCoverage(const GlyphBitmap& bitmap, int radius) {
    GlyphBitmap grown;
    if (bitmap.width == 0 || radius <= 0) return bitmap;
    const int reach = radius + 1;
    grown.width = bitmap.width + 2 * reach;
    grown.height = bitmap.height + 2 * reach;
    grown.offsetX = bitmap.offsetX - reach;
    grown.offsetY = bitmap.offsetY - reach;
    // Each pixel takes the strongest of its neighbours' coverage, weighted by distance: full
    // inside the radius, fading over one pixel. Weights of nothing are left out.
    struct Offset {
        int dx, dy;
        float weight;
    };
    std::vector<Offset> offsets;
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const float weight =
                std::clamp(float(radius) + 1.0f - std::sqrt(float(dx * dx + dy * dy)), 0.0f, 1.0f);
            if (weight > 0 && (dx != 0 || dy != 0)) offsets.push_back({dx, dy, weight});
        }
    }
    // A pixel gives each place at least its own coverage. Beyond that, a source pixel whose four
    // neighbours all cover at least as much gives nothing a neighbour does not: towards any
    // other place, one of them is nearer and so weighs at least as much. Only the glyph's edge
    // pixels are spread, which is a small part of a large glyph.
    std::vector<float> best(size_t(grown.width) * size_t(grown.height), 0.0f);
    auto source = [&](int x, int y) -> uint8_t {
        if (x < 0 || y < 0 || x >= bitmap.width || y >= bitmap.height) return 0;
        return bitmap.coverage[size_t(y * bitmap.width + x)];
    };
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const uint8_t value = source(x, y);
            if (value == 0) continue;
            float* centre = &best[size_t((y + reach) * grown.width + x + reach)];
            *centre = std::max(*centre, float(value));
            if (source(x - 1, y) >= value && source(x + 1, y) >= value &&
                source(x, y - 1) >= value && source(x, y + 1) >= value)
                continue;
            for (const Offset& offset : offsets) {
                float& target = centre[offset.dy * grown.width + offset.dx];
                target = std::max(target, float(value) * offset.weight);
            }
        }
    }
    grown.coverage.resize(best.size());
    for (size_t i = 0; i < best.size(); ++i) grown.coverage[i] = uint8_t(best[i] + 0.5f);
    return grown;
}

const GlyphImage& GlyphAtlas::Find(char32_t codepoint, int pixelSize, int outlineRadius) {
    const Key key{codepoint, pixelSize, outlineRadius};
    auto it = glyphs.find(key);
    if (it != glyphs.end()) return it->second;
    GlyphBitmap bitmap = font.Rasterise(codepoint, pixelSize);
    if (outlineRadius > 0) bitmap = DilateCoverage(bitmap, outlineRadius);
    return glyphs.emplace(key, Place(bitmap)).first->second;
}

GlyphAtlas::Page& GlyphAtlas::PageWithRoom(int width, int height, int& x, int& y) {
    auto fits = [&](Page& page) {
        if (page.shelfX + width > kPageSize) {  // next shelf
            page.shelfY += page.shelfHeight;
            page.shelfX = 0;
            page.shelfHeight = 0;
        }
        return page.shelfY + height <= kPageSize;
    };
    if (pages.empty() || !fits(pages.back())) {
        Page page;
        page.coverage.assign(size_t(kPageSize) * kPageSize, 0);
        // Only alpha carries the glyphs: an alpha texture samples white, so filtering never
        // darkens edges, at a byte a texel. Glyphs are drawn at their own size on whole pixels,
        // so each pixel falls on a texel's centre: nearest filtering gives the same pixels for
        // less work.
        page.texture = gpu.CreateAlphaTexture(kPageSize, kPageSize, page.coverage.data(),
                                              TextureFilter::Nearest);
        pages.push_back(std::move(page));
    }
    Page& page = pages.back();
    x = page.shelfX;
    y = page.shelfY;
    page.shelfX += width;
    page.shelfHeight = std::max(page.shelfHeight, height);
    return page;
}

GlyphImage GlyphAtlas::Place(const GlyphBitmap& bitmap) {
    GlyphImage image;
    if (bitmap.width == 0) return image;
    const int width = std::min(bitmap.width, kPageSize - 2 * kPadding);
    const int height = std::min(bitmap.height, kPageSize - 2 * kPadding);
    int x = 0, y = 0;
    Page& page = PageWithRoom(width + 2 * kPadding, height + 2 * kPadding, x, y);
    x += kPadding;
    y += kPadding;
    for (int row = 0; row < height; ++row) {
        std::copy_n(&bitmap.coverage[size_t(row) * size_t(bitmap.width)], width,
                    &page.coverage[size_t(y + row) * kPageSize + size_t(x)]);
    }
    page.dirtyTop = std::min(page.dirtyTop, y);
    page.dirtyBottom = std::max(page.dirtyBottom, y + height);
    image.texture = page.texture;
    const float scale = 1.0f / float(kPageSize);
    image.uv = {float(x) * scale, float(y) * scale, float(width) * scale, float(height) * scale};
    image.offsetX = float(bitmap.offsetX);
    image.offsetY = float(bitmap.offsetY);
    image.width = float(width);
    image.height = float(height);
    return image;
}

bool GlyphAtlas::Flush() {
    bool uploaded = false;
    for (Page& page : pages) {
        if (page.dirtyBottom <= page.dirtyTop) continue;
        gpu.UpdateTexture(page.texture, 0, page.dirtyTop, kPageSize,
                          page.dirtyBottom - page.dirtyTop,
                          &page.coverage[size_t(page.dirtyTop) * kPageSize]);
        page.dirtyTop = kPageSize;
        page.dirtyBottom = 0;
        uploaded = true;
    }
    return uploaded;
}

}  // namespace twinless
