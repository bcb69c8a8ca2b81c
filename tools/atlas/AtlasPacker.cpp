/*
 * Lays sprites out on pages group by group and records where each one went. The whole input is
 * checked first; then each group is packed at density 1, page after page until none of its sprites
 * is left, and the pictures of the further densities are copied to the same places scaled up.
 * Positions in the index are therefore density 1 pixels and point at the image itself, inside its
 * gutter.
 */
#include "atlas/AtlasPacker.h"

#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <map>

namespace twinless {

namespace {
constexpr int kGutter = SpriteAtlas::kGutter;

// The image on a blank page at (x, y), its gutter bled.
void Place(Bitmap& page, const Bitmap& image, int x, int y) {
    // Bleeding is done on a separate padded copy, so the colours in the gutter can come only from
    // this image and not from a neighbour already on the page.
    Bitmap padded = Bitmap::Blank(image.width + 2 * kGutter, image.height + 2 * kGutter);
    padded.Blit(image, kGutter, kGutter);
    BleedColours(padded, kGutter + 1);
    // The given position is that of the image, so the padded copy starts one gutter further up and
    // left.
    page.Blit(padded, x - kGutter, y - kGutter);
}

// "ui/button" gives "ui"; a name with no slash gives the empty group.
std::string GroupOf(const std::string& name) {
    const size_t slash = name.find('/');
    return slash == std::string::npos ? std::string() : name.substr(0, slash);
}
}  // namespace

bool PackAtlas(const std::vector<NamedImage>& images, int pageSize, const std::string& pagePrefix,
               PackedAtlas& atlas, std::string* error, const std::vector<int>& densities) {
    const auto fail = [&](const std::string& reason) {
        if (error) *error = reason;
        return false;
    };
    if (densities.empty() || densities.front() != 1)
        return fail("the first density of an atlas is 1");
    // Rounds down, so the scaled page cannot exceed the limit: 2048 with a largest density of 3
    // gives 682, and 682 * 3 is 2046.
    const int largest = *std::max_element(densities.begin(), densities.end());
    // The layout is made at density 1 on a page that every density, scaled, still fits.
    const int layoutSize = pageSize / largest;
    // Holds indexes into the images. The map is ordered by group name, which fixes the order of
    // the pages whatever the order of the input.
    std::map<std::string, std::vector<size_t>> groups;
    for (size_t i = 0; i < images.size(); ++i) {
        const NamedImage& named = images[i];
        // Also what lets the paging loop end: a sprite that fits an empty page with its gutters is
        // placed sooner or later.
        if (named.image.Empty() || named.image.width + 2 * kGutter > layoutSize ||
            named.image.height + 2 * kGutter > layoutSize)
            return fail(named.name + " is empty or larger than an atlas page");
        // The denser pictures leave out density 1, so the one for density number d is at d - 1,
        // here and below.
        if (named.denser.size() != densities.size() - 1)
            return fail(named.name + " does not come at every density of the atlas");
        for (size_t d = 1; d < densities.size(); ++d) {
            const Bitmap& denser = named.denser[d - 1];
            if (denser.width != named.image.width * densities[d] ||
                denser.height != named.image.height * densities[d])
                return fail(named.name + " at density " + std::to_string(densities[d]) +
                            " is not that many times its size");
        }
        groups[named.group.empty() ? GroupOf(named.name) : named.group].push_back(i);
    }
    // The output is first touched here, after the last check that can fail. Pages and entries are
    // appended, so the caller passes an empty atlas.
    atlas.index.densities.assign(densities.begin(), densities.end());
    atlas.denser.assign(densities.size() - 1, {});
    // One node for each pixel of width, enough that the packer cannot run out of them; each page
    // starts the same buffer afresh.
    std::vector<stbrp_node> nodes(static_cast<size_t>(layoutSize));
    for (const auto& [group, members] : groups) {
        std::vector<stbrp_rect> remaining(members.size());
        for (size_t k = 0; k < members.size(); ++k) {
            const Bitmap& image = images[members[k]].image;
            // Carries the image's index, as a rectangle's place in the list changes when leftovers
            // move on to the next page.
            remaining[k].id = int(members[k]);
            remaining[k].w = image.width + 2 * kGutter;
            remaining[k].h = image.height + 2 * kGutter;
            remaining[k].was_packed = 0;
        }
        for (int pageOfGroup = 0; !remaining.empty(); ++pageOfGroup) {
            stbrp_context context;
            stbrp_init_target(&context, layoutSize, layoutSize, nodes.data(), int(nodes.size()));
            stbrp_pack_rects(&context, remaining.data(), int(remaining.size()));
            int usedWidth = 0, usedHeight = 0;
            for (const stbrp_rect& rect : remaining) {
                if (!rect.was_packed) continue;
                // The rectangles include the gutters, so trimming the page to them keeps the outer
                // gutter too.
                usedWidth = std::max(usedWidth, int(rect.x + rect.w));
                usedHeight = std::max(usedHeight, int(rect.y + rect.h));
            }
            const int pageNumber = int(atlas.pages.size());
            Bitmap page = Bitmap::Blank(usedWidth, usedHeight);
            std::vector<Bitmap> denserPages;
            for (size_t d = 1; d < densities.size(); ++d)
                denserPages.push_back(
                    Bitmap::Blank(usedWidth * densities[d], usedHeight * densities[d]));
            std::vector<stbrp_rect> next;
            for (const stbrp_rect& rect : remaining) {
                if (!rect.was_packed) {
                    // Did not fit on this page; it is tried again on the group's next one.
                    next.push_back(rect);
                    continue;
                }
                const NamedImage& source = images[size_t(rect.id)];
                // Steps from the rectangle's corner to the image's. At density 2 an image at x 10
                // goes to 20, where the space reserved around it has doubled while the gutter
                // drawn keeps its width.
                const int x = int(rect.x) + kGutter, y = int(rect.y) + kGutter;
                Place(page, source.image, x, y);
                for (size_t d = 1; d < densities.size(); ++d)
                    Place(denserPages[d - 1], source.denser[d - 1], x * densities[d],
                          y * densities[d]);
                atlas.index.entries.push_back(
                    {source.name, pageNumber, x, y, source.image.width, source.image.height});
            }
            // With the prefix "atlas-", the first page of group "ui" is "atlas-ui-0", and that of
            // the empty group "atlas-0".
            const std::string stem =
                pagePrefix + (group.empty() ? "" : group + "-") + std::to_string(pageOfGroup);
            atlas.index.pages.push_back(stem + ".png");
            // The sizes are read before the page is moved away below.
            atlas.index.pageWidths.push_back(page.width);
            atlas.index.pageHeights.push_back(page.height);
            atlas.index.pageGroups.push_back(group);
            atlas.pages.push_back(std::move(page));
            for (size_t d = 1; d < densities.size(); ++d)
                atlas.denser[d - 1].push_back(std::move(denserPages[d - 1]));
            remaining = std::move(next);
        }
    }
    // Entries carry their page number, so sorting them by name loses nothing.
    std::sort(atlas.index.entries.begin(), atlas.index.entries.end(),
              [](const AtlasEntry& a, const AtlasEntry& b) { return a.name < b.name; });
    return true;
}

}  // namespace twinless
