#include "atlas/AtlasPacker.h"

#include <stb/stb_rect_pack.h>

#include <algorithm>

namespace twinless {

namespace {
constexpr int kGutter = SpriteAtlas::kGutter;
}

bool PackAtlas(const std::vector<NamedImage>& images, int pageSize, const std::string& pagePrefix,
               PackedAtlas& atlas, std::string* error) {
    std::vector<stbrp_rect> rects(images.size());
    for (size_t i = 0; i < images.size(); ++i) {
        const Bitmap& image = images[i].image;
        if (image.Empty() || image.width + 2 * kGutter > pageSize ||
            image.height + 2 * kGutter > pageSize) {
            if (error) *error = images[i].name + " is empty or larger than an atlas page";
            return false;
        }
        rects[i].id = int(i);
        rects[i].w = image.width + 2 * kGutter;
        rects[i].h = image.height + 2 * kGutter;
        rects[i].was_packed = 0;
    }
    std::vector<stbrp_rect> remaining = rects;
    std::vector<stbrp_node> nodes(static_cast<size_t>(pageSize));
    while (!remaining.empty()) {
        stbrp_context context;
        stbrp_init_target(&context, pageSize, pageSize, nodes.data(), int(nodes.size()));
        stbrp_pack_rects(&context, remaining.data(), int(remaining.size()));
        int usedWidth = 0, usedHeight = 0;
        for (const stbrp_rect& rect : remaining) {
            if (!rect.was_packed) continue;
            usedWidth = std::max(usedWidth, int(rect.x + rect.w));
            usedHeight = std::max(usedHeight, int(rect.y + rect.h));
        }
        const int pageNumber = int(atlas.pages.size());
        Bitmap page = Bitmap::Blank(usedWidth, usedHeight);
        std::vector<stbrp_rect> next;
        for (const stbrp_rect& rect : remaining) {
            if (!rect.was_packed) {
                next.push_back(rect);
                continue;
            }
            const NamedImage& source = images[size_t(rect.id)];
            Bitmap padded = Bitmap::Blank(rect.w, rect.h);
            padded.Blit(source.image, kGutter, kGutter);
            BleedColours(padded, kGutter + 1);
            page.Blit(padded, rect.x, rect.y);
            atlas.index.entries.push_back({source.name, pageNumber, int(rect.x) + kGutter,
                                           int(rect.y) + kGutter, source.image.width,
                                           source.image.height});
        }
        atlas.index.pages.push_back(pagePrefix + std::to_string(pageNumber) + ".png");
        atlas.index.pageWidths.push_back(page.width);
        atlas.index.pageHeights.push_back(page.height);
        atlas.pages.push_back(std::move(page));
        remaining = std::move(next);
    }
    std::sort(atlas.index.entries.begin(), atlas.index.entries.end(),
              [](const AtlasEntry& a, const AtlasEntry& b) { return a.name < b.name; });
    return true;
}

}  // namespace twinless
