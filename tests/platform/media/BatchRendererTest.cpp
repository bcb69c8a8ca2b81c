/*
 * Tests the renderer that turns sprites and text into quads and groups these into batches, with no
 * graphics card involved. A test draws between BeginFrame and EndFrame, then reads what reached
 * FakeGpuDevice: vertices, batches, textures and counts of uploads and frames. Each quad has four
 * vertices, so quad q begins at vertex q * 4. Tests that need glyphs load a real font from
 * kFontPath, the others pass a null one. The last tests check the widening of glyph coverage by
 * itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "FakeGpuDevice.h"
#include "platform/core/Log.h"
#include "platform/media/BatchRenderer.h"

using namespace twinless;
using twinless::testing::FakeGpuDevice;

namespace {

// A fixed path on the system: the tests that draw or measure real text need this font installed
// there.
const char* kFontPath = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf";

std::unique_ptr<Font> Comfortaa() {
    std::string error;
    auto font = Font::Load(kFontPath, &error);
    // A failed load is reported with its reason but does not stop the test, which goes on with a
    // null font.
    EXPECT_TRUE(font) << error;
    return font;
}

}  // namespace

TEST(BatchRenderer, SpritesKeepSubmissionOrderWithTheirMaterialsAndClips) {
    FakeGpuDevice gpu;
    BatchRenderer renderer(gpu, nullptr);
    // Texture 7; the rectangle starts at u 0.5 and is 0.5 wide, so its right edge is at u 1.
    Sprite sprite{"test/a", 7, {0.5f, 0, 0.5f, 0.5f}, {32, 32}};
    auto shadow = std::make_shared<Material>(MaterialKind::Shadow);
    // Given in bytes so that the vertex bytes can be compared exactly: red 10, alpha 128.
    shadow->SetColor("_ShadowColor", Color::FromBytes(10, 20, 30, 128));
    Material locked(MaterialKind::Locked);

    renderer.BeginFrame(540, 960, {});
    renderer.DrawSprite(&sprite, {0, 0, 10, 10}, {0.5f, 0.5f, 0.5f, 1}, shadow.get());
    // A tint alpha of 0.5 is 127.5 in bytes, stored as 128.
    renderer.DrawSprite(&sprite, {0, 0, 10, 10}, {1, 1, 1, 0.5f}, nullptr);
    renderer.DrawSprite(&sprite, {0, 0, 10, 10}, {}, &locked);
    renderer.PushClip({5, 5, 20, 20});
    renderer.DrawSprite(nullptr, {0, 0, 10, 10}, {1, 0, 0, 1}, nullptr);
    renderer.PopClip();
    renderer.EndFrame();

    // A piece, its shadow and its locked look share one texture: one batch.
    ASSERT_EQ(gpu.batches.size(), 2u);
    EXPECT_EQ(gpu.batches[0].texture, 7u);
    EXPECT_EQ(gpu.batches[0].quadCount, 3u);
    EXPECT_FALSE(gpu.batches[0].scissor);
    EXPECT_EQ(gpu.batches[1].texture, 0u);  // no sprite: a plain rectangle of the tint
    EXPECT_EQ(*gpu.batches[1].scissor, (ScissorRect{5, 5, 20, 20}));
    struct Corner {
        size_t quad;
        MaterialKind material;
        uint8_t r, a;
    };
    // The shadow's colour is "_ShadowColor" whatever the tint, its opacity both alphas.
    for (const Corner& c : std::vector<Corner>{{0, MaterialKind::Shadow, 10, 128},
                                               {1, MaterialKind::Default, 255, 128},
                                               {2, MaterialKind::Locked, 255, 255},
                                               {3, MaterialKind::Default, 255, 255}}) {
        // The first corner stands for the whole quad, as material and tint are the same at all
        // four.
        const Vertex& v = gpu.vertices[c.quad * 4];
        EXPECT_EQ(v.material, uint8_t(c.material)) << c.quad;
        EXPECT_EQ(v.r, c.r) << c.quad;
        EXPECT_EQ(v.a, c.a) << c.quad;
    }
    EXPECT_EQ(gpu.vertices[1].u, 1.0f);  // the sprite's own rectangle of its texture

    // One material object shared by many images: changing it repaints all of them next frame.
    shadow->SetColor("_ShadowColor", {1, 1, 1, 1});
    renderer.BeginFrame(540, 960, {});
    renderer.DrawSprite(&sprite, {0, 0, 10, 10}, {}, shadow.get());
    renderer.EndFrame();
    // The fake holds the latest frame only, so this is the repainted shadow: red was 10 and is now
    // 255.
    EXPECT_EQ(gpu.vertices[0].r, 255);
}

TEST(BatchRenderer, AClipLeftOpenDoesNotLeakIntoTheNextFrame) {
    FakeGpuDevice gpu;
    BatchRenderer renderer(gpu, nullptr);
    renderer.BeginFrame(100, 100, {});
    // Left without its PopClip on purpose.
    renderer.PushClip({0, 0, 10, 10});
    renderer.EndFrame();
    renderer.BeginFrame(100, 100, {});
    renderer.DrawSprite(nullptr, {0, 0, 50, 50}, {}, nullptr);
    renderer.EndFrame();
    // ASSERT, since the next line would read past the end if nothing had been drawn.
    ASSERT_EQ(gpu.batches.size(), 1u);
    EXPECT_FALSE(gpu.batches[0].scissor);
}

// An outline reaches beyond its letter, so one drawn after a neighbour's face would cover part of
// that face. Hence all outlines come first.
TEST(BatchRenderer, StyledTextDrawsEveryOutlineBeforeAnyFace) {
    FakeGpuDevice gpu;
    BatchRenderer renderer(gpu, Comfortaa());
    TextStyle style;
    style.size = 32;
    style.color = {1, 1, 1, 1};
    style.outline = Color{0, 0, 0, 1};
    renderer.BeginFrame(540, 960, {});
    renderer.DrawText("Hi you", {0, 0, 300, 60}, style);
    renderer.EndFrame();
    // "Hi you" has five visible glyphs: five outline quads, then five face quads.
    ASSERT_EQ(gpu.vertices.size(), 10u * 4);
    for (size_t quad = 0; quad < 10; ++quad)
        EXPECT_EQ(gpu.vertices[quad * 4].r, quad < 5 ? 0 : 255) << quad;
    // The outline is wider than the face by its radius on each side.
    const float outlineWidth = gpu.vertices[1].x - gpu.vertices[0].x;
    // Vertex 20 opens quad 5, the first face, so both widths belong to the same letter, the H.
    const float faceWidth = gpu.vertices[21].x - gpu.vertices[20].x;
    // The extra 1 is the pixel over which the outline fades out beyond its radius; it counts on
    // both sides, hence the factor 2.
    EXPECT_NEAR(outlineWidth - faceWidth, 2.0f * (BatchRenderer::OutlineRadius(32) + 1), 0.01f);
    EXPECT_EQ(gpu.uploads, 1);  // the new glyphs reach the texture once, before drawing
    // The page holds coverage alone, a byte a texel, with the glyphs' solid insides in it.
    const FakeGpuDevice::Texture& page = gpu.textures.at(gpu.batches.at(0).texture);
    EXPECT_EQ(page.bytesPerTexel, 1u);
    EXPECT_EQ(page.texels.size(), size_t(page.width) * size_t(page.height));
    // A byte of 255 is a fully covered texel. A page left blank would fail here.
    EXPECT_EQ(*std::max_element(page.texels.begin(), page.texels.end()), 255);

    renderer.BeginFrame(540, 960, {});
    // The same text and size at another place: the glyphs are already in the page, and only the
    // quads move.
    renderer.DrawText("Hi you", {100, 0, 300, 60}, style);
    renderer.EndFrame();
    EXPECT_EQ(gpu.uploads, 1);  // nothing new to upload
    EXPECT_EQ(gpu.vertices.size(), 10u * 4);
}

TEST(BatchRenderer, MeasuredTextGrowsWithSizeAndWrapsAtTheWidth) {
    FakeGpuDevice gpu;
    BatchRenderer renderer(gpu, Comfortaa());
    // A width of 0 sets no limit, so the word stays on one line, 20 high at size 20.
    const Vec2 small = renderer.MeasureText("Twinless", 20, 0);
    const Vec2 large = renderer.MeasureText("Twinless", 40, 0);
    EXPECT_GT(small.x, 40);
    // Glyph widths need not double to the last fraction, so a pixel is allowed.
    EXPECT_NEAR(large.x, 2 * small.x, 1.0f);
    EXPECT_EQ(small.y, 20);
    // Room for one word and 5 pixels more: the second word goes to a new line, and two lines of 20
    // make 40.
    const Vec2 wrapped = renderer.MeasureText("Twinless Twinless", 20, small.x + 5);
    EXPECT_EQ(wrapped.y, 40);
    EXPECT_LE(wrapped.x, small.x + 5);
    EXPECT_EQ(renderer.MeasureText("", 20, 0).x, 0);
}

TEST(BatchRenderer, WithoutAFontTextIsSkippedWithOneWarning) {
    FakeGpuDevice gpu;
    BatchRenderer renderer(gpu, nullptr);
    // Must exist before the first text call to catch its warning.
    LogCapture log;
    renderer.BeginFrame(100, 100, {});
    renderer.DrawText("hello", {0, 0, 100, 100}, {});
    renderer.DrawText("again", {0, 0, 100, 100}, {});
    // Measuring also lacks a font and gives 0. With the two draws that makes three text calls,
    // still with a single warning.
    EXPECT_EQ(renderer.MeasureText("hello", 10, 0).x, 0);
    renderer.EndFrame();
    EXPECT_TRUE(gpu.vertices.empty());
    EXPECT_EQ(log.Count(LogLevel::warning), 1);
}

TEST(BatchRenderer, RunTimeTexturesKeepTheirPixelsAndFilter) {
    FakeGpuDevice gpu;
    BatchRenderer renderer(gpu, nullptr);
    // Three texels of four bytes, one below the other: opaque red, green and blue.
    const uint8_t gradient[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255};
    const TextureId id = renderer.CreateTexture(1, 3, gradient, TextureFilter::Linear);
    ASSERT_NE(id, 0u);
    EXPECT_EQ(gpu.textures.at(id).height, 3);
    EXPECT_EQ(gpu.textures.at(id).filter, TextureFilter::Linear);
    // Byte 4 begins the second texel, and + 1 is its green.
    EXPECT_EQ(gpu.textures.at(id).texels[4 + 1], 255);
    // A width of 0 gives id 0, the same id that batches use for no texture.
    EXPECT_EQ(renderer.CreateTexture(0, 3, gradient, TextureFilter::Linear),
              0u);  // nothing to make
    renderer.DestroyTexture(id);
    EXPECT_TRUE(gpu.textures.empty());
}

TEST(BatchRenderer, ATextureReleasedMidFrameLivesUntilTheFrameIsDrawn) {
    // A view repainting its gradient lets go of the old picture while the frame still uses it.
    class CheckingGpu : public FakeGpuDevice {
      public:
        // Looks at the moment of drawing, because by the time EndFrame returns the released
        // texture is gone either way. The base class runs first and records the frame as usual.
        void Draw(const FrameData& frame) override {
            FakeGpuDevice::Draw(frame);
            for (const DrawBatch& batch : *frame.batches)
                alive = alive && textures.count(batch.texture) == 1;
        }
        // Once false it stays false, so one missing texture in any batch is enough to fail.
        bool alive = true;
    } gpu;
    BatchRenderer renderer(gpu, nullptr);
    const uint8_t pixel[] = {1, 2, 3, 4};
    Sprite sprite{"gradient",
                  renderer.CreateTexture(1, 1, pixel, TextureFilter::Linear),
                  {0, 0, 1, 1},
                  {1, 1}};
    renderer.BeginFrame(10, 10, {});
    renderer.DrawSprite(&sprite, {0, 0, 10, 10}, {}, nullptr);
    // The frame already holds a quad with this texture, so the release is only noted: the device
    // still has the texture on the next line, and loses it in EndFrame after the draw.
    renderer.DestroyTexture(sprite.texture);
    EXPECT_EQ(gpu.textures.size(), 1u);
    renderer.EndFrame();
    EXPECT_TRUE(gpu.alive);
    EXPECT_TRUE(gpu.textures.empty());
}

TEST(BatchRenderer, AFrameLikeTheOneDrawnBeforeIsSkippedAndAnyDifferenceDrawsIt) {
    FakeGpuDevice gpu;
    BatchRenderer renderer(gpu, Comfortaa());
    renderer.SetSkipUnchangedFrames(true);
    const uint8_t pixel[] = {1, 2, 3, 4};
    Sprite sprite{
        "s", renderer.CreateTexture(1, 1, pixel, TextureFilter::Nearest), {0, 0, 1, 1}, {1, 1}};
    // What a frame is made of in this test. Each change below alters one field of a copy, so a
    // failure names the part that the comparison overlooked.
    struct Look {
        Color tint{1, 1, 1, 1};
        float x = 0;
        std::string text = "12";
        Color clear{};
        int width = 100;
    };
    auto draw = [&](const Look& look) {
        renderer.BeginFrame(look.width, 100, look.clear);
        renderer.DrawSprite(&sprite, {look.x, 0, 10, 10}, look.tint, nullptr);
        renderer.DrawText(look.text, {0, 20, 100, 40}, TextStyle{});
        renderer.EndFrame();
        // Tells whether EndFrame handed this frame to the device or skipped it.
        return renderer.LastFrameDrawn();
    };
    const Look base;
    EXPECT_TRUE(draw(base)) << "the first frame";
    EXPECT_FALSE(draw(base)) << "nothing changed";
    // Two frames were made, but only one reached the device.
    EXPECT_EQ(gpu.frames, 1);

    struct Change {
        const char* name;
        std::function<void(Look&)> change;
    };
    const std::vector<Change> changes = {
        {"tint", [](Look& l) { l.tint.a = 0.5f; }},
        {"position", [](Look& l) { l.x = 1; }},
        {"text", [](Look& l) { l.text = "13"; }},
        {"clear colour",
         [](Look& l) {
             l.clear = {0, 0, 1, 1};
         }},
        {"size", [](Look& l) { l.width = 120; }},
    };
    for (const Change& c : changes) {
        Look changed = base;
        c.change(changed);
        EXPECT_TRUE(draw(changed)) << c.name;
        EXPECT_FALSE(draw(changed)) << c.name << ", again";
        // Drawn again although this look has been seen before: a frame is compared with the last
        // one drawn, not with older ones. This also leaves base as the last frame for the next
        // change.
        EXPECT_TRUE(draw(base)) << c.name << ", back";
    }
    // Same quads over other pixels: a texture made, or the window's pixels lost.
    renderer.DestroyTexture(renderer.CreateTexture(1, 1, pixel, TextureFilter::Nearest));
    // The extra texture is gone again and the sprite's own was never touched, so the quads are
    // equal; the texture calls alone force the drawing.
    EXPECT_TRUE(draw(base)) << "textures changed";
    renderer.Invalidate();
    EXPECT_TRUE(draw(base)) << "invalidated";
    // Invalidate counts for one frame only, after which equal frames are skipped again.
    EXPECT_FALSE(draw(base));

    renderer.SetSkipUnchangedFrames(false);
    const int before = gpu.frames;
    // With skipping off, two equal frames in a row both reach the device.
    EXPECT_TRUE(draw(base));
    EXPECT_TRUE(draw(base));
    EXPECT_EQ(gpu.frames, before + 2) << "screenshots need every frame drawn";
}

TEST(BatchRenderer, AGradientIsDrawnAsVertexColoursThatMatchItsFilteredTexture) {
    FakeGpuDevice gpu;
    BatchRenderer renderer(gpu, nullptr);
    const std::vector<Color> rows = {
        {1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 1, 1}};  // top first
    Sprite gradient{"gradient",
                    9,
                    {0, 0, 1, 1},
                    {1, 4},
                    {rows.rbegin(), rows.rend()}};  // a sprite lists them bottom first
    // Four rows over a height of 400 make 100 pixels a row, with the row centres at y 150, 250,
    // 350 and 450.
    const Rect rect{10, 100, 50, 400};
    const Color tint{1, 1, 1, 0.5f};
    renderer.BeginFrame(100, 600, {});
    renderer.DrawSprite(&gradient, rect, tint, nullptr);
    renderer.EndFrame();
    ASSERT_EQ(gpu.batches.size(), 1u);
    EXPECT_EQ(gpu.batches[0].texture, 0u) << "no texture is sampled";

    // What GL's linear filter of the 1 x 4 texture (clamped at its edges) gives at height y.
    auto filtered = [&](float y) {
        // Heights are measured in rows from the first row's centre. At y 200 this is 100 / 400 * 4
        // - 0.5 = 0.5, halfway between red and green. The clamp keeps the colour flat over the
        // outer half of the first and last rows.
        const float texel = std::clamp((y - rect.y) / rect.height * 4 - 0.5f, 0.0f, 3.0f);
        // At most 2, so that below + 1 stays within the four rows. At the bottom edge texel is 3,
        // which gives below 2 and t 1: exactly the last row.
        const size_t below = std::min(size_t(texel), size_t(2));
        const float t = texel - float(below);
        const Color a = rows[below], b = rows[below + 1];
        // The rows are opaque, so the alpha is the tint's 0.5 at every height.
        return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 0.5f};
    };
    // The colour the quads give at height y: the band holding y, blended between its edges.
    auto drawn = [&](float y) {
        for (size_t q = 0; q * 4 < gpu.vertices.size(); ++q) {
            // Vertex 0 is the band's top left corner and vertex 2 its bottom right, so the two
            // give both its height and its full width.
            const Vertex& top = gpu.vertices[q * 4];
            const Vertex& bottom = gpu.vertices[q * 4 + 2];
            // A height on the edge between two bands is answered by the first of them.
            if (y < top.y || y > bottom.y) continue;
            EXPECT_EQ(top.x, rect.x);
            EXPECT_EQ(bottom.x, rect.x + rect.width);
            // Avoids dividing by zero for a band without height.
            const float t = bottom.y > top.y ? (y - top.y) / (bottom.y - top.y) : 0;
            auto channel = [t](uint8_t a, uint8_t b) {
                return (float(a) + (float(b) - float(a)) * t) / 255;
            };
            return Color{channel(top.r, bottom.r), channel(top.g, bottom.g),
                         channel(top.b, bottom.b), channel(top.a, bottom.a)};
        }
        ADD_FAILURE() << "no band covers " << y;
        return Color{};
    };
    // Steps of 12.5 are exact in floating point, so the loop hits both the top, 100, and the
    // bottom, 500, as well as the row centres.
    for (float y = rect.y; y <= rect.y + rect.height; y += 12.5f) {
        const Color want = filtered(y), got = drawn(y);
        // Vertex colours are whole bytes, so a result may be off by a rounding step.
        EXPECT_NEAR(got.r, want.r, 1.0 / 255) << y;
        EXPECT_NEAR(got.g, want.g, 1.0 / 255) << y;
        EXPECT_NEAR(got.b, want.b, 1.0 / 255) << y;
        EXPECT_NEAR(got.a, want.a, 1.0 / 255) << y;
    }

    // A material that changes the texture's look keeps the texture.
    Material locked(MaterialKind::Locked);
    renderer.BeginFrame(100, 600, {});
    renderer.DrawSprite(&gradient, rect, tint, &locked);
    renderer.EndFrame();
    ASSERT_EQ(gpu.batches.size(), 1u);
    EXPECT_EQ(gpu.batches[0].texture, 9u);
}

TEST(BatchRenderer, BatchesTellTheDeviceTheirMaterialsAndWhetherTheyAreOpaque) {
    FakeGpuDevice gpu;
    BatchRenderer renderer(gpu, nullptr);
    // Opaque by its tint, but what its texture holds is not known from the sprite, so its batch
    // may not claim to be opaque.
    Sprite piece{"piece", 3, {0, 0, 1, 1}, {8, 8}};
    Material shadow(MaterialKind::Shadow);
    renderer.BeginFrame(100, 100, {});
    renderer.DrawSprite(nullptr, {0, 0, 100, 100}, {0.2f, 0.3f, 0.4f, 1}, nullptr);  // opaque plain
    renderer.DrawSprite(nullptr, {0, 0, 50, 50}, {0, 0, 0, 0.5f}, nullptr);  // translucent plain
    renderer.DrawSprite(&piece, {0, 0, 8, 8}, {1, 1, 1, 1}, nullptr);  // a texture may hold alpha
    renderer.DrawSprite(&piece, {0, 0, 8, 8}, {1, 1, 1, 1}, &shadow);
    renderer.EndFrame();
    // Four draws make three batches. The two plain rectangles share texture 0 but differ in
    // opacity, so they stay apart; the two pieces share texture 3 and join although their
    // materials differ.
    ASSERT_EQ(gpu.batches.size(), 3u);
    EXPECT_TRUE(gpu.batches[0].opaque);
    EXPECT_FALSE(gpu.batches[1].opaque);
    EXPECT_FALSE(gpu.batches[2].opaque);
    EXPECT_EQ(gpu.batches[0].materials, MaterialBit(MaterialKind::Default));
    // One bit for each kind used in the batch, so a joined batch names both.
    EXPECT_EQ(gpu.batches[2].materials,
              MaterialBit(MaterialKind::Default) | MaterialBit(MaterialKind::Shadow));
}

TEST(GlyphAtlas, DilatedCoverageGrowsByTheRadiusAndCoversTheGlyph) {
    GlyphBitmap dot;
    dot.width = dot.height = 1;
    dot.offsetX = 3;
    dot.offsetY = -5;
    dot.coverage = {255};
    // Radius 2 and one pixel of fading add 3 on each side: the width is 1 + 2 * 3 = 7, the offsets
    // become 3 - 3 = 0 and -5 - 3 = -8, and the dot lands at 3,3.
    const GlyphBitmap grown = DilateCoverage(dot, 2);
    EXPECT_EQ(grown.width, 7);
    EXPECT_EQ(grown.offsetX, 0);
    EXPECT_EQ(grown.offsetY, -8);
    auto at = [&](int x, int y) { return grown.coverage[size_t(y * grown.width + x)]; };
    EXPECT_EQ(at(3, 3), 255);  // the glyph itself
    EXPECT_EQ(at(5, 3), 255);  // within the radius
    EXPECT_EQ(at(0, 0), 0);    // the far corner stays clear
    // This pixel is 2 across and 1 down from the dot, at a distance of about 2.24. Its weight is 3
    // - 2.24 = 0.76, which gives about 195 of 255.
    EXPECT_GT(at(5, 4), 0);    // the soft edge, between the radius and one pixel beyond
    EXPECT_LT(at(5, 4), 255);
    // At distance 3 the weight has just reached 0, so the outermost column is empty in this row.
    EXPECT_EQ(at(6, 3), 0);
}

// The outline's definition, pixel by pixel: the strongest neighbour's coverage weighted by its
// distance (full within the radius, fading over one pixel beyond it).
static GlyphBitmap DilateByDefinition(const GlyphBitmap& bitmap, int radius) {
    // The farthest whole pixel step that can matter: the radius and the fading pixel.
    const int reach = radius + 1;
    GlyphBitmap grown{bitmap.width + 2 * reach,
                      bitmap.height + 2 * reach,
                      bitmap.offsetX - reach,
                      bitmap.offsetY - reach,
                      {}};
    grown.coverage.assign(size_t(grown.width * grown.height), 0);
    for (int y = 0; y < grown.height; ++y) {
        for (int x = 0; x < grown.width; ++x) {
            float best = 0;
            for (int sy = 0; sy < bitmap.height; ++sy) {
                for (int sx = 0; sx < bitmap.width; ++sx) {
                    // Subtracting reach turns a position in the grown bitmap into one in the
                    // original; x = reach is its first column.
                    const int dx = x - reach - sx, dy = y - reach - sy;
                    // Such neighbours would get weight 0 anyway, so skipping them only saves time.
                    if (std::abs(dx) > reach || std::abs(dy) > reach) continue;
                    // With radius 1, a direct neighbour at distance 1 has weight 1, a diagonal one
                    // at 1.41 has 0.59, and one at 2 has 0.
                    const float weight = std::clamp(
                        float(radius) + 1.0f - std::sqrt(float(dx * dx + dy * dy)), 0.0f, 1.0f);
                    // The strongest neighbour counts, not the sum, so the result never exceeds the
                    // brightest coverage and fits a byte.
                    best = std::max(
                        best, float(bitmap.coverage[size_t(sy * bitmap.width + sx)]) * weight);
                }
            }
            // Rounds to the nearest byte. DilateCoverage is compared byte for byte, so it has to
            // round to the same values.
            grown.coverage[size_t(y * grown.width + x)] = uint8_t(best + 0.5f);
        }
    }
    return grown;
}

TEST(GlyphAtlas, DilatedCoverageMatchesItsDefinition) {
    // A solid block wider than the outline (its inside is never spread), soft ramps, a ring with
    // a hole, and coverage against the bitmap's border.
    auto make = [](int width, int height, auto value) {
        // The offsets are neither zero nor equal, so that a shift left out or applied to the wrong
        // axis shows.
        GlyphBitmap bitmap{width, height, 1, -2, {}};
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) bitmap.coverage.push_back(uint8_t(value(x, y)));
        return bitmap;
    };
    const struct {
        const char* name;
        GlyphBitmap bitmap;
        int radius;
    } cases[] = {
        {"block", make(12, 9, [](int x, int y) { return x > 0 && x < 11 && y > 0 ? 255 : 0; }), 2},
        {"ramp", make(10, 6, [](int x, int) { return x * 25; }), 3},
        {"ring",
         make(11, 11,
              [](int x, int y) {
                  // Squared distance from the centre at 5,5: from 9 to 25 is the solid ring,
                  // radius 3 to 5; the hole inside has a faint 40 and the corners outside have 0.
                  const int d = (x - 5) * (x - 5) + (y - 5) * (y - 5);
                  return d <= 25 && d >= 9 ? 255 : d < 9 ? 40 : 0;
              }),
         1},
        {"speckle", make(9, 7, [](int x, int y) { return (x * 37 + y * 91) % 256; }), 4},
    };
    for (const auto& c : cases) {
        const GlyphBitmap fast = DilateCoverage(c.bitmap, c.radius);
        const GlyphBitmap wanted = DilateByDefinition(c.bitmap, c.radius);
        EXPECT_EQ(fast.width, wanted.width) << c.name;
        EXPECT_EQ(fast.offsetX, wanted.offsetX) << c.name;
        EXPECT_EQ(fast.offsetY, wanted.offsetY) << c.name;
        // Covers the height too: with equal widths, a different height would mean a different
        // number of bytes.
        EXPECT_EQ(fast.coverage, wanted.coverage) << c.name;
    }
}
