/*
 * Checks bitmap handling and sprite atlases, both the kind loaded whole and the kind whose pages
 * arrive while frames run. The bitmap tests compare real PNG files and colour bleeding with values
 * worked out here. The whole-atlas tests write an index and its pages to a scratch directory, load
 * them, and look at the textures a fake GPU device holds. The paged tests use a page source that
 * makes nothing until told to, so each one can stop between a page being asked for, made and
 * shown.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "FakeGpuDevice.h"
#include "platform/media/BatchRenderer.h"
#include "platform/media/Bitmap.h"
#include "platform/media/SpriteAtlas.h"

using namespace twinless;
using twinless::testing::FakeGpuDevice;
namespace fs = std::filesystem;

namespace {

// A scratch directory for one test, removed at the end of its scope. It must be made inside a
// running test, because its name comes from the current test's info, which is null elsewhere.
class TempDir {
  public:
    TempDir()
        : path(fs::temp_directory_path() /
               ("twinless-media-" +
                std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        // An earlier run that was cut short can leave a directory of the same name; its files
        // would otherwise be found by this test.
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
    std::string File(const std::string& name) const { return (path / name).string(); }
    fs::path path;
};

void WriteText(const std::string& path, const std::string& text) {
    // The stream is a temporary, closed at the end of the statement, so the text is in the file
    // before the caller's next step reads it.
    std::ofstream(path) << text;
}

// A small image that tells channels, columns and rows apart: red grows by column, green by row,
// blue is constant and alpha falls by column. Pixel (3, 1) is 180, 200, 7, 252, so a swapped
// channel, a turned image or a lost alpha changes some byte.
Bitmap Checker() {
    Bitmap image = Bitmap::Blank(4, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) {
            uint8_t* p = image.Pixel(x, y);
            p[0] = uint8_t(x * 60);
            p[1] = uint8_t(y * 200);
            p[2] = 7;
            p[3] = uint8_t(255 - x);
        }
    return image;
}

}  // namespace

TEST(Bitmap, PngRoundTripKeepsEveryChannel) {
    TempDir dir;
    const Bitmap original = Checker();
    ASSERT_TRUE(SavePng(dir.File("c.png"), original));
    std::string error;
    auto loaded = LoadPng(dir.File("c.png"), &error);
    // Stops the test here on failure, since the lines below read through the result.
    ASSERT_TRUE(loaded) << error;
    EXPECT_EQ(loaded->width, 4);
    EXPECT_EQ(loaded->height, 2);
    EXPECT_EQ(loaded->rgba, original.rgba);
}

TEST(Bitmap, UnreadableFilesGiveAReason) {
    TempDir dir;
    WriteText(dir.File("bad.png"), "not a png at all");
    std::string error;
    EXPECT_FALSE(LoadPng(dir.File("bad.png"), &error));
    EXPECT_NE(error.find("bad.png"), std::string::npos);
    EXPECT_FALSE(LoadPng(dir.File("missing.png"), &error));
    EXPECT_NE(error.find("cannot open"), std::string::npos);
    // Saving does not create the directories on the way; it reports failure instead.
    EXPECT_FALSE(SavePng(dir.File("no/such/dir/x.png"), Checker(), &error));
}

TEST(Bitmap, FlipRowsTurnsTheImageUpsideDown) {
    Bitmap image = Checker();
    image.FlipRows();
    // Green depends on the row alone, 0 in the first and 200 in the second, so it shows which row
    // now stands where.
    EXPECT_EQ(image.Pixel(2, 0)[1], 200);
    EXPECT_EQ(image.Pixel(2, 1)[1], 0);
}

// The gutters' bleed by its definition, texel by texel: each transparent texel takes the mean
// colour of the texels of its 3x3 block that are not wholly zero, pass after pass.
Bitmap BleedByDefinition(Bitmap image, int passes) {
    for (int pass = 0; pass < passes; ++pass) {
        // A pass reads the old image and writes to a copy, so colour travels one texel a pass,
        // whatever order the texels are visited in.
        Bitmap next = image;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                // Alpha is never written, so a texel filled by one pass is still transparent and
                // is averaged anew in the next, its own colour included.
                if (image.Pixel(x, y)[3] != 0) continue;
                int sum[3] = {0, 0, 0}, count = 0;
                for (int ny = std::max(0, y - 1); ny <= std::min(image.height - 1, y + 1); ++ny) {
                    for (int nx = std::max(0, x - 1); nx <= std::min(image.width - 1, x + 1);
                         ++nx) {
                        const uint8_t* n = image.Pixel(nx, ny);
                        // The test covers all four channels, not alpha alone: a transparent texel
                        // that already has a colour counts, which is how colour spreads beyond the
                        // first ring.
                        if ((n[0] | n[1] | n[2] | n[3]) == 0) continue;
                        for (int c = 0; c < 3; ++c) sum[c] += n[c];
                        ++count;
                    }
                }
                // With nothing to average the texel stays as it is, which also avoids dividing by
                // zero.
                if (count == 0) continue;
                // The division drops the fraction. Above the black texel at (12, 5), beside 90,
                // 40, 220 at (13, 5), the first pass gives 45, 20, 110: black halves the mean.
                for (int c = 0; c < 3; ++c) next.Pixel(x, y)[c] = uint8_t(sum[c] / count);
            }
        }
        image = next;
    }
    return image;
}

TEST(Bitmap, BleedingGivesTheColoursOfItsDefinition) {
    // A sprite, a visible black texel (it counts, adding no colour), faint ones, texels on every
    // border, and more passes than the gaps between them need.
    Bitmap image = Bitmap::Blank(17, 11);
    auto set = [&](int x, int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
        uint8_t* p = image.Pixel(x, y);
        p[0] = r, p[1] = g, p[2] = b, p[3] = a;
    };
    for (int y = 3; y < 7; ++y)
        for (int x = 4; x < 8; ++x) set(x, y, 200, uint8_t(20 * x), uint8_t(30 * y), 255);
    set(0, 0, 10, 250, 90, 255);
    set(16, 10, 255, 255, 255, 3);
    set(16, 0, 0, 0, 40, 0);
    set(0, 10, 70, 0, 0, 9);
    set(12, 5, 0, 0, 0, 255);
    set(13, 5, 90, 40, 220, 128);
    for (int passes : {1, 3, 9}) {
        // BleedColours changes the bitmap it is given, so each number of passes starts from a
        // fresh copy of the same image.
        Bitmap fast = image;
        BleedColours(fast, passes);
        EXPECT_EQ(fast.rgba, BleedByDefinition(image, passes).rgba) << passes << " passes";
    }
}

TEST(AtlasIndex, MalformedIndexesAreRefusedWithAReason) {
    const std::string page = R"({"file":"atlas-0.png","width":64,"height":32})";
    struct Case {
        std::string json;
        std::string reason;
    };
    // Faults run from the outside in: the document, its page list, a page, then a sprite. In the
    // last case a sprite 4 wide at x 62 would end at 66 on a page 64 wide.
    const std::vector<Case> cases = {
        {"not json", "not a JSON object"},
        {"[]", "not a JSON object"},
        {R"({"sprites":[]})", "no page list"},
        {R"({"pages":[{"file":"a.png"}],"sprites":[]})", "file, width and height"},
        {R"({"pages":[{"file":"../x.png","width":4,"height":4}],"sprites":[]})", "plain file name"},
        {R"({"pages":[)" + page + "]}", "no sprite list"},
        {R"({"pages":[)" + page + R"(],"sprites":[{"name":"a/b","page":0,"x":0,"y":0}]})",
         "needs name"},
        {R"({"pages":[)" + page +
             R"(],"sprites":[{"name":"a/b","page":1,"x":0,"y":0,"width":4,"height":4}]})",
         "missing page"},
        {R"({"pages":[)" + page +
             R"(],"sprites":[{"name":"a/b","page":0,"x":62,"y":0,"width":4,"height":4}]})",
         "outside its page"},
    };
    for (const Case& c : cases) {
        // Made anew for each case, so a reason left by an earlier one cannot satisfy the check.
        std::string error;
        EXPECT_FALSE(ParseAtlasIndex(c.json, &error)) << c.json;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.json << " -> " << error;
    }
}

TEST(SpriteAtlas, LoadsPagesAndFindsSpritesByName) {
    TempDir dir;
    ASSERT_TRUE(SavePng(dir.File("atlas-0.png"), Bitmap::Blank(64, 32)));
    // The index is written out by AtlasIndexToJson and read back by Load, so the two must agree on
    // the format.
    AtlasIndex index;
    index.pages = {"atlas-0.png"};
    index.pageWidths = {64};
    index.pageHeights = {32};
    index.entries = {{"gem/dimond", 0, 16, 8, 32, 16}, {"gem/ruby", 0, 0, 0, 8, 8}};
    WriteText(dir.File(SpriteAtlas::kIndexFile), AtlasIndexToJson(index));

    FakeGpuDevice gpu;
    BatchRenderer renderer(gpu, nullptr);
    std::string error;
    auto atlas = SpriteAtlas::Load(dir.path.string(), renderer, &error);
    ASSERT_TRUE(atlas) << error;
    EXPECT_EQ(atlas->Names(), (std::vector<std::string>{"gem/dimond", "gem/ruby"}));
    const SpritePtr dimond = atlas->Find("gem/dimond");
    ASSERT_TRUE(dimond);
    // Position and size as fractions of the 64 by 32 page: 16/64, 8/32, 32/64 and 16/32.
    EXPECT_EQ(dimond->uv, (Rect{0.25f, 0.25f, 0.5f, 0.5f}));
    EXPECT_EQ(dimond->size, (Vec2{32, 16}));
    EXPECT_EQ(gpu.textures.count(dimond->texture), 1u);
    EXPECT_EQ(atlas->Find("gem/saphire"), nullptr);
}

// The first page matches the index and the second is 8 by 8 where 16 by 16 is promised. A failed
// load must not leave the good page's texture on the device.
TEST(SpriteAtlas, APageOfTheWrongSizeFailsAndLeavesNoTextures) {
    TempDir dir;
    ASSERT_TRUE(SavePng(dir.File("atlas-0.png"), Bitmap::Blank(16, 16)));
    ASSERT_TRUE(SavePng(dir.File("atlas-1.png"), Bitmap::Blank(8, 8)));
    AtlasIndex index;
    index.pages = {"atlas-0.png", "atlas-1.png"};
    index.pageWidths = {16, 16};
    index.pageHeights = {16, 16};
    WriteText(dir.File(SpriteAtlas::kIndexFile), AtlasIndexToJson(index));
    FakeGpuDevice gpu;
    BatchRenderer renderer(gpu, nullptr);
    std::string error;
    EXPECT_FALSE(SpriteAtlas::Load(dir.path.string(), renderer, &error));
    EXPECT_NE(error.find("atlas-1.png"), std::string::npos) << error;
    EXPECT_TRUE(gpu.textures.empty());
    EXPECT_FALSE(SpriteAtlas::Load(dir.File("nowhere"), renderer, &error));
}

namespace {

// Pages made when the test says so, at the size the index asks for, filled with one colour.
class HeldPageSource : public IAtlasPageSource {
  public:
    // Keeps a reference, so the index must outlive this source.
    explicit HeldPageSource(const AtlasIndex& index) : index(index) {}
    void Request(int page, float density) override { asked.emplace_back(page, density); }
    // Hands over the finished pages and leaves the list empty, so each page is delivered once. A
    // waiting caller first has everything still asked for made on the spot.
    std::vector<Made> Take(bool wait) override {
        if (wait) Finish();
        return std::move(ready);
    }
    // Makes every page asked for so far (or fails them, naming why).
    void Finish(const std::string& failure = "") {
        for (const auto& [page, density] : asked) {
            Made made{page, density, std::nullopt, failure};
            if (failure.empty()) {
                // The pixels match the density of the request, not the atlas's present one: the 64
                // by 32 page at density 3 is 192 by 96.
                const Vec2 size = ScaledPageSize(index, page, density);
                made.pixels = Bitmap::Blank(int(size.x), int(size.y));
            }
            ready.push_back(std::move(made));
        }
        // From here on the list holds only requests made since, which is what the tests compare it
        // with.
        asked.clear();
    }
    const AtlasIndex& index;
    std::vector<std::pair<int, float>> asked;
    std::vector<Made> ready;
};

// Two groups of one page each, so drawing or prefetching one can be told from the other. Page
// sizes and sprite places are given at density 1.
AtlasIndex TwoSetIndex() {
    AtlasIndex index;
    index.pages = {"atlas-gem-0.png", "atlas-ui-0.png"};
    index.pageWidths = {64, 32};
    index.pageHeights = {32, 32};
    index.pageGroups = {"gem", "ui"};
    index.densities = {1, 2, 3};
    index.entries = {{"gem/dimond", 0, 16, 8, 32, 16}, {"ui/lock", 1, 2, 2, 28, 28}};
    return index;
}

// A paged atlas with all it needs. Member order matters: the atlas is destroyed first, while the
// renderer, the device and the index its source refers to still exist.
struct PagedAtlas {
    PagedAtlas() : index(TwoSetIndex()), renderer(gpu, nullptr) {
        auto held = std::make_unique<HeldPageSource>(index);
        // Taken before ownership moves into the atlas; the pointer stays good while the atlas
        // keeps the source.
        source = held.get();
        atlas = SpriteAtlas(index, std::move(held), renderer);
    }
    // A frame that draws these sprites, then the atlas's turn.
    bool Frame(std::initializer_list<const char*> drawn, bool wait = false) {
        renderer.BeginFrame(100, 100, {});
        for (const char* name : drawn)
            renderer.DrawSprite(atlas.Find(name).get(), {0, 0, 10, 10}, {1, 1, 1, 1}, nullptr);
        renderer.EndFrame();
        // In the tests below this is true when a page came in or was let go, and false when pages
        // were only asked for or could not be made.
        return atlas.Update(wait);
    }
    // Goes through the sprite's present texture; a sprite left pointing at a destroyed one makes
    // the lookup throw.
    int TextureWidth(const char* name) { return gpu.textures.at(atlas.Find(name)->texture).width; }

    AtlasIndex index;
    FakeGpuDevice gpu;
    BatchRenderer renderer;
    HeldPageSource* source = nullptr;
    SpriteAtlas atlas;
};

}  // namespace

TEST(PagedSpriteAtlas, APageIsAskedForWhenItsSpritesAreFirstDrawnAndShowsWhenItArrives) {
    PagedAtlas paged;
    const SpritePtr dimond = paged.atlas.Find("gem/dimond");
    ASSERT_TRUE(dimond);
    EXPECT_EQ(dimond->size, (Vec2{32, 16}));
    EXPECT_EQ(paged.TextureWidth("gem/dimond"), 1);  // a transparent texel until the page comes
    EXPECT_TRUE(paged.source->asked.empty());
    EXPECT_FALSE(paged.Frame({"ui/lock"}));  // another page's sprite: only that page is asked for
    EXPECT_EQ(paged.source->asked, (std::vector<std::pair<int, float>>{{1, 1.0f}}));
    paged.atlas.SetDensity(2.4f);  // the smallest density that reaches it
    EXPECT_EQ(paged.atlas.Density(), 3.0f);
    EXPECT_FALSE(paged.Frame({"gem/dimond"}));
    EXPECT_EQ(paged.source->asked.back(), (std::pair<int, float>{0, 3.0f}));
    // Two requests are waiting, the lock's page at density 1 and then the gem's at 3, and they are
    // made in that order.
    paged.source->Finish();
    // One page a frame, in the order they arrive: the lock's at the density it was asked at,
    // which shows until a frame that draws it asks for the denser one.
    EXPECT_TRUE(paged.Frame({}));
    EXPECT_EQ(paged.TextureWidth("ui/lock"), 32);
    EXPECT_EQ(paged.TextureWidth("gem/dimond"), 1);
    EXPECT_TRUE(paged.Frame({"ui/lock"}));
    EXPECT_EQ(paged.TextureWidth("gem/dimond"), 192);
    EXPECT_EQ(dimond->uv, (Rect{0.25f, 0.25f, 0.5f, 0.5f}));  // the same place at every density
    EXPECT_EQ(paged.source->asked, (std::vector<std::pair<int, float>>{{1, 3.0f}}));
    EXPECT_EQ(paged.TextureWidth("ui/lock"), 32);  // kept until its denser page arrives
    paged.source->Finish();
    EXPECT_TRUE(paged.Frame({}));
    EXPECT_EQ(paged.TextureWidth("ui/lock"), 96);
    EXPECT_EQ(paged.atlas.Resident().pages, 2);
    // Four bytes a texel: 73728 for the gem page and 36864 for the lock's. The lock's replaced
    // page no longer counts.
    EXPECT_EQ(paged.atlas.Resident().bytes, size_t(192 * 96 * 4 + 96 * 96 * 4));
}

TEST(PagedSpriteAtlas, PagesArriveOneAFrameUnlessTheFrameWaitsAndGoWhenLongUndrawn) {
    PagedAtlas paged;
    paged.Frame({"gem/dimond", "ui/lock"});
    paged.source->Finish();
    EXPECT_TRUE(paged.Frame({"gem/dimond", "ui/lock"}));
    EXPECT_EQ(paged.atlas.Resident().pages, 1);
    EXPECT_TRUE(paged.Frame({"gem/dimond", "ui/lock"}));
    EXPECT_EQ(paged.atlas.Resident().pages, 2);
    // The interface stays drawn; the gem set is not, and goes after its idle frames.
    for (uint64_t i = 0; i < SpriteAtlas::kIdleUpdates; ++i) paged.Frame({"ui/lock"});
    // The gem page has now gone undrawn through the whole idle span, so this frame drops it, and
    // its sprite falls back to the one-texel placeholder.
    EXPECT_TRUE(paged.Frame({"ui/lock"}));
    EXPECT_EQ(paged.atlas.Resident().pages, 1);
    EXPECT_EQ(paged.TextureWidth("gem/dimond"), 1);
    EXPECT_EQ(paged.TextureWidth("ui/lock"), 32);
    // Shown again: asked for again, and a waiting frame has it at once.
    EXPECT_TRUE(paged.Frame({"gem/dimond"}, true));
    // No call to Finish was needed: the waiting frame made the source finish its requests, so
    // asking and arriving fell in the same frame.
    EXPECT_EQ(paged.TextureWidth("gem/dimond"), 64);
}

TEST(PagedSpriteAtlas, APageThatCannotBeMadeIsNamedAndItsSpritesStayEmpty) {
    PagedAtlas paged;
    // Asks for the group's pages without any of their sprites being drawn.
    paged.atlas.Prefetch("gem");
    EXPECT_EQ(paged.source->asked, (std::vector<std::pair<int, float>>{{0, 1.0f}}));
    paged.source->Finish("cannot open atlas-gem-0.png");
    EXPECT_FALSE(paged.Frame({}));
    EXPECT_EQ(paged.TextureWidth("gem/dimond"), 1);
    EXPECT_EQ(paged.atlas.Resident().pages, 0);
}

TEST(PagedSpriteAtlas, AGroupIsReadyOnceEachOfItsPagesIsMadeAtTheDensityWanted) {
    PagedAtlas paged;
    EXPECT_FALSE(paged.atlas.GroupReady("gem")) << "never asked for";
    paged.atlas.Prefetch("gem");
    EXPECT_FALSE(paged.atlas.GroupReady("gem")) << "asked for, not made";
    paged.source->Finish();
    paged.Frame({});
    EXPECT_TRUE(paged.atlas.GroupReady("gem"));
    EXPECT_FALSE(paged.atlas.GroupReady("ui")) << "one group's page is not another's";
    paged.atlas.SetDensity(3);
    // The page at density 1 is still there to draw, but the group does not count as ready until
    // the one at density 3 is in.
    paged.Frame({"gem/dimond"});
    EXPECT_FALSE(paged.atlas.GroupReady("gem")) << "a denser page is on its way";
    EXPECT_TRUE(SpriteAtlas().GroupReady("gem")) << "an atlas made whole has every group";
}
