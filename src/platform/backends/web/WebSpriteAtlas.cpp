// Web backend: the sprite atlas's pages drawn by the browser.
// [x] the desktop tool's index read from the page's files; a page drawn from the SVG sources
//     when its sprites are first drawn, at the canvas's density
// [x] gutters bled around each sprite, so filtering shows no fringe
// [x] pages kept finished per site version and size: a later visit neither draws nor bleeds them
// [x] sources the browser cannot draw named in one warning; the rest of the page still works
#include "platform/backends/web/WebSpriteAtlas.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <deque>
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
    // Pages drawn whose gutters are still to bleed, a few sprites a frame once the game runs.
    struct Finishing;
    std::deque<std::unique_ptr<Finishing>> finishing;
    bool sliced = false;
};

namespace {

struct PageJob {
    std::shared_ptr<WebSpriteAtlas::State> state;
    int page = 0;
    float density = 1;
    Bitmap pixels;  // written by the browser
};
}  // namespace

struct WebSpriteAtlas::State::Finishing {
    std::unique_ptr<PageJob> job;  // its address names the page to keep
    Made made;
    std::vector<const AtlasEntry*> left;  // sprites whose gutters are not bled yet
    bool keep = false;                    // drawn now (not taken from the store): kept once bled
    double milliseconds = 0;
    int slices = 0;
};

namespace {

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

// The gutter around one sprite of a page takes its edge colour.
void BleedAround(Bitmap& page, const AtlasEntry& entry, float density) {
    const int gutter = SpriteAtlas::kGutter;
    const Rect at = ScaledEntry(entry, density);
    const int left = std::max(0, int(at.x) - gutter), top = std::max(0, int(at.y) - gutter);
    const int right = std::min(page.width, int(at.x + at.width) + gutter);
    const int bottom = std::min(page.height, int(at.y + at.height) + gutter);
    if (right <= left || bottom <= top) return;
    Bitmap part = Crop(page, left, top, right - left, bottom - top);
    BleedColours(part, gutter + 1);
    page.Blit(part, left, top);
}

// Finishes the pages drawn, in order: bleeds their gutters, keeps them, hands them to Take. With a
// budget it stops once a few ms are spent (after one sprite at least), to go on in the next frame.
void FinishPages(WebSpriteAtlas::State& state, bool budgeted) {
    constexpr double kBudgetMilliseconds = 4;
    using Clock = std::chrono::steady_clock;
    const auto started = Clock::now();
    const auto since = [](Clock::time_point from) {
        return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
    };
    bool bled = false;
    while (!state.finishing.empty()) {
        WebSpriteAtlas::State::Finishing& page = *state.finishing.front();
        if (!page.left.empty()) ++page.slices;
        while (!page.left.empty()) {
            if (budgeted && bled && since(started) > kBudgetMilliseconds) return;
            const auto one = Clock::now();
            BleedAround(*page.made.pixels, *page.left.back(), page.job->density);
            page.left.pop_back();
            page.milliseconds += since(one);
            bled = true;
        }
        if (page.keep) {
            twinless_bridge_keep_sprite_page(page.job.get(), page.made.pixels->rgba.data());
            Log::Message(Log::Format(
                "Atlas page {0} drawn by the browser, its gutters bled in {1} ms over {2} frame(s)",
                state.index.pages[size_t(page.job->page)], std::lround(page.milliseconds),
                page.slices));
        }
        if (page.made.pixels)
            SamplePage(state, *page.made.pixels, page.job->page, page.job->density);
        state.made.push_back(std::move(page.made));
        state.finishing.pop_front();
        if (state.notice) state.notice();
    }
}

unsigned char* PageRoom(void* user, int bytes) {
    Bitmap& pixels = static_cast<PageJob*>(user)->pixels;
    pixels.rgba.resize(size_t(bytes));
    return pixels.rgba.data();
}

void OnPageDrawn(void* user, int written, int width, int height, char* error, int kept) {
    std::unique_ptr<PageJob> job(static_cast<PageJob*>(user));
    WebSpriteAtlas::State& state = *job->state;
    IAtlasPageSource::Made made{job->page, job->density, std::nullopt, ""};
    if (written) {
        job->pixels.width = width;
        job->pixels.height = height;
        made.pixels = std::move(job->pixels);
    }
    if (error) {
        Log::Warning("Some sprites could not be drawn: " + std::string(error));
        made.error = error;
    }
    std::free(error);
    const auto drawing = std::find(state.drawing.begin(), state.drawing.end(),
                                   std::make_pair(job->page, job->density));
    if (drawing != state.drawing.end()) state.drawing.erase(drawing);
    // A kept page was bled before it was kept; a page drawn whole is kept once bled, which at a
    // phone's density costs a large page a hundred ms and more: while the game runs, that is
    // spread over frames (Take).
    auto finishing = std::make_unique<WebSpriteAtlas::State::Finishing>();
    finishing->made = std::move(made);
    finishing->keep = !kept && finishing->made.pixels && finishing->made.error.empty();
    if (!kept && finishing->made.pixels)
        for (const AtlasEntry& entry : state.index.entries)
            if (entry.page == job->page) finishing->left.push_back(&entry);
    finishing->job = std::move(job);
    state.finishing.push_back(std::move(finishing));
    if (!state.sliced) FinishPages(state, false);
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
    return state->drawing.size() + state->finishing.size();
}

void WebSpriteAtlas::FinishInSlices() {
    state->sliced = true;
}

void WebSpriteAtlas::Request(int page, float density) {
    if (page < 0 || size_t(page) >= state->index.pages.size()) return;
    const auto job = std::make_pair(page, density);
    if (std::find(state->drawing.begin(), state->drawing.end(), job) != state->drawing.end())
        return;
    const bool waiting =
        std::any_of(state->made.begin(), state->made.end(),
                    [&](const Made& m) { return m.page == page && m.density == density; }) ||
        std::any_of(state->finishing.begin(), state->finishing.end(), [&](const auto& f) {
            return f->job->page == page && f->job->density == density;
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
    twinless_bridge_draw_svg_page(int(size.x), int(size.y), entries.c_str(), PageRoom, OnPageDrawn,
                                  new PageJob{state, page, density, Bitmap{}});
}

std::vector<IAtlasPageSource::Made> WebSpriteAtlas::Take(bool) {
    if (state->sliced) FinishPages(*state, true);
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
    for (const AtlasEntry& entry : index.entries)
        if (entry.page == pageNumber) BleedAround(page, entry, density);
}

}  // namespace twinless
