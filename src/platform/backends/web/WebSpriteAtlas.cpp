// Web backend: the sprite atlas's pages drawn by the browser.
// [x] the desktop tool's index read from the page's files; a page drawn from the SVG sources
//     when its sprites are first drawn, at the canvas's density
// [x] gutters bled around each sprite, so filtering shows no fringe
// [x] pages kept finished per site version and size: a later visit neither draws nor bleeds them
// [x] sources the browser cannot draw named in one warning; the rest of the page still works
#include "platform/backends/web/WebSpriteAtlas.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "platform/backends/web/Bridge.h"
#include "platform/core/Log.h"
#include "platform/io/AtomicFile.h"

namespace twinless {

struct WebSpriteAtlas::State {
    std::string assets;
    AtlasIndex index;
    std::vector<std::pair<int, float>> drawing;
    std::vector<Made> made;
    std::map<std::string, Sample> samples;
    std::function<void()> notice;
};

namespace {

struct PageJob {
    std::shared_ptr<WebSpriteAtlas::State> state;
    int page = 0;
    float density = 1;
};

Bitmap Crop(const Bitmap& source, int x, int y, int width, int height) {
    Bitmap part = Bitmap::Blank(width, height);
    for (int row = 0; row < height; ++row) {
        std::copy_n(source.Pixel(x, y + row), size_t(width) * 4, part.Pixel(0, row));
    }
    return part;
}

void SamplePage(WebSpriteAtlas::State& state, const Bitmap& page, int pageNumber, float density) {
    for (const AtlasEntry& entry : state.index.entries) {
        if (entry.page != pageNumber) continue;
        const Rect at = ScaledEntry(entry, density);
        double alpha = 0, colour[3] = {0, 0, 0};
        int count = 0;
        for (int y = int(at.y); y < std::min(page.height, int(at.y + at.height)); y += 4) {
            for (int x = int(at.x); x < std::min(page.width, int(at.x + at.width)); x += 4) {
                const uint8_t* pixel = page.Pixel(x, y);
                alpha += pixel[3];
                for (int c = 0; c < 3; ++c) colour[c] += double(pixel[c]) * pixel[3];
                ++count;
            }
        }
        WebSpriteAtlas::Sample sample{entry.name, density};
        if (count > 0) sample.coverage = float(alpha / (255.0 * count));
        if (alpha > 0) {
            sample.red = float(colour[0] / alpha);
            sample.green = float(colour[1] / alpha);
            sample.blue = float(colour[2] / alpha);
        }
        state.samples[entry.name] = sample;
    }
}

void OnPageDrawn(void* user, unsigned char* rgba, int width, int height, char* error, int kept) {
    std::unique_ptr<PageJob> job(static_cast<PageJob*>(user));
    WebSpriteAtlas::State& state = *job->state;
    IAtlasPageSource::Made made{job->page, job->density, Bitmap::Blank(width, height), ""};
    Bitmap& page = *made.pixels;
    if (rgba) std::copy(rgba, rgba + page.rgba.size(), page.rgba.begin());
    if (error) {
        Log::Warning("Some sprites could not be drawn: " + std::string(error));
        made.error = error;
    }
    std::free(rgba);
    std::free(error);
    // A kept page was bled before it was kept; a page drawn whole is kept once bled.
    if (!kept) {
        WebSpriteAtlas::BleedGutters(page, state.index, job->page, job->density);
        if (rgba && made.error.empty()) twinless_bridge_keep_sprite_page(user, page.rgba.data());
    }
    if (!rgba) made.pixels.reset();
    if (made.pixels) SamplePage(state, page, job->page, job->density);
    const auto drawing = std::find(state.drawing.begin(), state.drawing.end(),
                                   std::make_pair(job->page, job->density));
    if (drawing != state.drawing.end()) state.drawing.erase(drawing);
    state.made.push_back(std::move(made));
    if (state.notice) state.notice();
}

}  // namespace

std::optional<AtlasIndex> WebSpriteAtlas::ReadIndex(const std::string& assets, std::string* error) {
    const std::string indexPath = assets + "/atlas/" + SpriteAtlas::kIndexFile;
    std::string reason;
    const std::optional<std::string> text = ReadWholeFileOrReason(indexPath, &reason);
    std::optional<AtlasIndex> index;
    if (text) index = ParseAtlasIndex(*text, &reason);
    if (!index || index->pages.empty()) {
        if (error) *error = reason.empty() ? indexPath + " lists no pages" : reason;
        return std::nullopt;
    }
    return index;
}

WebSpriteAtlas::WebSpriteAtlas(std::string assets, AtlasIndex index)
    : state(std::make_shared<State>()) {
    state->assets = std::move(assets);
    state->index = std::move(index);
}

WebSpriteAtlas::~WebSpriteAtlas() {
    state->notice = nullptr;  // pages still being drawn land in a state nobody reads
}

void WebSpriteAtlas::OnMade(std::function<void()> notice) {
    state->notice = std::move(notice);
}

size_t WebSpriteAtlas::Drawing() const {
    return state->drawing.size();
}

void WebSpriteAtlas::Request(int page, float density) {
    if (page < 0 || size_t(page) >= state->index.pages.size()) return;
    const auto job = std::make_pair(page, density);
    if (std::find(state->drawing.begin(), state->drawing.end(), job) != state->drawing.end())
        return;
    const bool waiting = std::any_of(state->made.begin(), state->made.end(), [&](const Made& m) {
        return m.page == page && m.density == density;
    });
    if (waiting) return;
    state->drawing.push_back(job);
    std::string entries;
    for (const AtlasEntry& entry : state->index.entries) {
        if (entry.page != page) continue;
        const Rect at = ScaledEntry(entry, density);
        entries += state->assets + "/sprites/" + entry.name + ".svg\t" + std::to_string(int(at.x)) +
                   "\t" + std::to_string(int(at.y)) + "\t" + std::to_string(int(at.width)) + "\t" +
                   std::to_string(int(at.height)) + "\n";
    }
    const Vec2 size = ScaledPageSize(state->index, page, density);
    twinless_bridge_draw_svg_page(int(size.x), int(size.y), entries.c_str(), OnPageDrawn,
                                  new PageJob{state, page, density});
}

std::vector<IAtlasPageSource::Made> WebSpriteAtlas::Take(bool) {
    std::vector<Made> taken = std::move(state->made);
    state->made.clear();
    return taken;
}

std::vector<WebSpriteAtlas::Sample> WebSpriteAtlas::Samples() const {
    std::vector<Sample> samples;
    for (const auto& entry : state->samples) samples.push_back(entry.second);
    return samples;
}

void WebSpriteAtlas::BleedGutters(Bitmap& page, const AtlasIndex& index, int pageNumber,
                                  float density) {
    const int gutter = SpriteAtlas::kGutter;
    for (const AtlasEntry& entry : index.entries) {
        if (entry.page != pageNumber) continue;
        const Rect at = ScaledEntry(entry, density);
        const int left = std::max(0, int(at.x) - gutter), top = std::max(0, int(at.y) - gutter);
        const int right = std::min(page.width, int(at.x + at.width) + gutter);
        const int bottom = std::min(page.height, int(at.y + at.height) + gutter);
        if (right <= left || bottom <= top) continue;
        Bitmap part = Crop(page, left, top, right - left, bottom - top);
        BleedColours(part, gutter + 1);
        page.Blit(part, left, top);
    }
}

}  // namespace twinless
