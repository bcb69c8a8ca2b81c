// Web backend: the sprite atlas drawn by the browser.
// [x] the desktop tool's index read from the page's files; its pages drawn from the SVG sources
// [x] every page drawn at once; the atlas is ready when the last one is
// [x] gutters bled around each sprite, so filtering shows no fringe
// [x] pages kept finished per site version: a later visit neither draws nor bleeds them
// [x] sources the browser cannot draw named in one warning; the rest of the atlas still works
#include "platform/backends/web/WebSpriteAtlas.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "platform/backends/web/Bridge.h"
#include "platform/core/Log.h"
#include "platform/io/AtomicFile.h"

namespace twinless {
namespace {

struct AtlasJob {
    AtlasFiles files;
    size_t pagesLeft = 0;
    std::string problems;
    WebSpriteAtlas::Ready ready;
};

struct PageJob {
    std::shared_ptr<AtlasJob> atlas;
    int page = 0;
};

void OnPageDrawn(void* user, unsigned char* rgba, int width, int height, char* error, int kept) {
    std::unique_ptr<PageJob> job(static_cast<PageJob*>(user));
    AtlasJob& atlas = *job->atlas;
    Bitmap& page = atlas.files.pages[size_t(job->page)];
    // Taken as they come: a page is megabytes, not worth clearing first.
    if (rgba) {
        page.width = width;
        page.height = height;
        page.rgba.assign(rgba, rgba + size_t(width) * size_t(height) * 4);
    } else {
        page = Bitmap::Blank(width, height);
    }
    if (error) atlas.problems += (atlas.problems.empty() ? "" : "; ") + std::string(error);
    std::free(rgba);
    std::free(error);
    // A kept page was bled before it was kept; a page drawn whole is kept once bled.
    if (!kept) {
        WebSpriteAtlas::BleedGutters(page, atlas.files.index, job->page);
        if (rgba && !error) twinless_bridge_keep_sprite_page(user, page.rgba.data());
    }
    if (--atlas.pagesLeft > 0) return;
    if (!atlas.problems.empty()) Log::Warning("Some sprites could not be drawn: " + atlas.problems);
    auto ready = std::move(atlas.ready);
    ready(std::move(atlas.files), "");
}

Bitmap Crop(const Bitmap& source, int x, int y, int width, int height) {
    Bitmap part = Bitmap::Blank(width, height);
    for (int row = 0; row < height; ++row) {
        std::copy_n(source.Pixel(x, y + row), size_t(width) * 4, part.Pixel(0, row));
    }
    return part;
}

}  // namespace

void WebSpriteAtlas::BleedGutters(Bitmap& page, const AtlasIndex& index, int pageNumber) {
    const int gutter = SpriteAtlas::kGutter;
    for (const AtlasEntry& entry : index.entries) {
        if (entry.page != pageNumber) continue;
        const int left = std::max(0, entry.x - gutter), top = std::max(0, entry.y - gutter);
        const int right = std::min(page.width, entry.x + entry.width + gutter);
        const int bottom = std::min(page.height, entry.y + entry.height + gutter);
        if (right <= left || bottom <= top) continue;
        Bitmap part = Crop(page, left, top, right - left, bottom - top);
        BleedColours(part, gutter + 1);
        page.Blit(part, left, top);
    }
}

std::vector<WebSpriteAtlas::Sample> WebSpriteAtlas::SampleSprites(const AtlasFiles& files) {
    std::vector<Sample> samples;
    for (const AtlasEntry& entry : files.index.entries) {
        const Bitmap& page = files.pages[size_t(entry.page)];
        double alpha = 0, colour[3] = {0, 0, 0};
        int count = 0;
        for (int y = entry.y; y < std::min(page.height, entry.y + entry.height); y += 4) {
            for (int x = entry.x; x < std::min(page.width, entry.x + entry.width); x += 4) {
                const uint8_t* pixel = page.Pixel(x, y);
                alpha += pixel[3];
                for (int c = 0; c < 3; ++c) colour[c] += double(pixel[c]) * pixel[3];
                ++count;
            }
        }
        Sample sample{entry.name};
        if (count > 0) sample.coverage = float(alpha / (255.0 * count));
        if (alpha > 0) {
            sample.red = float(colour[0] / alpha);
            sample.green = float(colour[1] / alpha);
            sample.blue = float(colour[2] / alpha);
        }
        samples.push_back(sample);
    }
    return samples;
}

void WebSpriteAtlas::Draw(const std::string& assets, Ready ready) {
    const std::string indexPath = assets + "/atlas/" + SpriteAtlas::kIndexFile;
    std::string reason;
    const std::optional<std::string> text = ReadWholeFileOrReason(indexPath, &reason);
    std::optional<AtlasIndex> index;
    if (text) index = ParseAtlasIndex(*text, &reason);
    if (!index || index->pages.empty()) {
        ready(std::nullopt, reason.empty() ? indexPath + " lists no pages" : reason);
        return;
    }
    auto job = std::make_shared<AtlasJob>();
    job->files.index = std::move(*index);
    job->files.pages.resize(job->files.index.pages.size());
    job->pagesLeft = job->files.pages.size();
    job->ready = std::move(ready);
    for (size_t page = 0; page < job->files.pages.size(); ++page) {
        std::string entries;
        for (const AtlasEntry& entry : job->files.index.entries) {
            if (entry.page != int(page)) continue;
            entries += assets + "/sprites/" + entry.name + ".svg\t" + std::to_string(entry.x) +
                       "\t" + std::to_string(entry.y) + "\t" + std::to_string(entry.width) + "\t" +
                       std::to_string(entry.height) + "\n";
        }
        twinless_bridge_draw_svg_page(job->files.index.pageWidths[page],
                                      job->files.index.pageHeights[page], entries.c_str(),
                                      OnPageDrawn, new PageJob{job, int(page)});
    }
}

}  // namespace twinless
