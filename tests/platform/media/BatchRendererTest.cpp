#include <gtest/gtest.h>

#include "FakeGpuDevice.h"
#include "platform/core/Log.h"
#include "platform/media/BatchRenderer.h"

using namespace twinless;
using twinless::testing::FakeGpuDevice;

namespace {

const char* kFontPath = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf";

std::unique_ptr<Font> Comfortaa() {
    std::string error;
    auto font = Font::Load(kFontPath, &error);
    EXPECT_TRUE(font) << error;
    return font;
}

}  // namespace

TEST(BatchRenderer, SpritesKeepSubmissionOrderWithTheirMaterialsAndClips) {
    FakeGpuDevice gpu;
    BatchRenderer renderer(gpu, nullptr);
    Sprite sprite{"test/a", 7, {0.5f, 0, 0.5f, 0.5f}, {32, 32}};
    auto shadow = std::make_shared<Material>(MaterialKind::Shadow);
    shadow->SetColor("_ShadowColor", Color::FromBytes(10, 20, 30, 128));
    Material locked(MaterialKind::Locked);

    renderer.BeginFrame(540, 960, {});
    renderer.DrawSprite(&sprite, {0, 0, 10, 10}, {0.5f, 0.5f, 0.5f, 1}, shadow.get());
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
    EXPECT_EQ(gpu.vertices[0].r, 255);
}

TEST(BatchRenderer, AClipLeftOpenDoesNotLeakIntoTheNextFrame) {
    FakeGpuDevice gpu;
    BatchRenderer renderer(gpu, nullptr);
    renderer.BeginFrame(100, 100, {});
    renderer.PushClip({0, 0, 10, 10});
    renderer.EndFrame();
    renderer.BeginFrame(100, 100, {});
    renderer.DrawSprite(nullptr, {0, 0, 50, 50}, {}, nullptr);
    renderer.EndFrame();
    ASSERT_EQ(gpu.batches.size(), 1u);
    EXPECT_FALSE(gpu.batches[0].scissor);
}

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
    for (size_t quad = 0; quad < 10; ++quad) EXPECT_EQ(gpu.vertices[quad * 4].r, quad < 5 ? 0 : 255) << quad;
    // The outline is wider than the face by its radius on each side.
    const float outlineWidth = gpu.vertices[1].x - gpu.vertices[0].x;
    const float faceWidth = gpu.vertices[21].x - gpu.vertices[20].x;
    EXPECT_NEAR(outlineWidth - faceWidth, 2.0f * (BatchRenderer::OutlineRadius(32) + 1), 0.01f);
    EXPECT_EQ(gpu.uploads, 1);  // the new glyphs reach the texture once, before drawing

    renderer.BeginFrame(540, 960, {});
    renderer.DrawText("Hi you", {100, 0, 300, 60}, style);
    renderer.EndFrame();
    EXPECT_EQ(gpu.uploads, 1);  // nothing new to upload
    EXPECT_EQ(gpu.vertices.size(), 10u * 4);
}

TEST(BatchRenderer, MeasuredTextGrowsWithSizeAndWrapsAtTheWidth) {
    FakeGpuDevice gpu;
    BatchRenderer renderer(gpu, Comfortaa());
    const Vec2 small = renderer.MeasureText("Twinless", 20, 0);
    const Vec2 large = renderer.MeasureText("Twinless", 40, 0);
    EXPECT_GT(small.x, 40);
    EXPECT_NEAR(large.x, 2 * small.x, 1.0f);
    EXPECT_EQ(small.y, 20);
    const Vec2 wrapped = renderer.MeasureText("Twinless Twinless", 20, small.x + 5);
    EXPECT_EQ(wrapped.y, 40);
    EXPECT_LE(wrapped.x, small.x + 5);
    EXPECT_EQ(renderer.MeasureText("", 20, 0).x, 0);
}

TEST(BatchRenderer, WithoutAFontTextIsSkippedWithOneWarning) {
    FakeGpuDevice gpu;
    BatchRenderer renderer(gpu, nullptr);
    LogCapture log;
    renderer.BeginFrame(100, 100, {});
    renderer.DrawText("hello", {0, 0, 100, 100}, {});
    renderer.DrawText("again", {0, 0, 100, 100}, {});
    EXPECT_EQ(renderer.MeasureText("hello", 10, 0).x, 0);
    renderer.EndFrame();
    EXPECT_TRUE(gpu.vertices.empty());
    EXPECT_EQ(log.Count(LogLevel::warning), 1);
}

TEST(BatchRenderer, RunTimeTexturesKeepTheirPixelsAndFilter) {
    FakeGpuDevice gpu;
    BatchRenderer renderer(gpu, nullptr);
    const uint8_t gradient[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255};
    const TextureId id = renderer.CreateTexture(1, 3, gradient, TextureFilter::Linear);
    ASSERT_NE(id, 0u);
    EXPECT_EQ(gpu.textures.at(id).height, 3);
    EXPECT_EQ(gpu.textures.at(id).filter, TextureFilter::Linear);
    EXPECT_EQ(gpu.textures.at(id).rgba[4 + 1], 255);
    EXPECT_EQ(renderer.CreateTexture(0, 3, gradient, TextureFilter::Linear), 0u);  // nothing to make
    renderer.DestroyTexture(id);
    EXPECT_TRUE(gpu.textures.empty());
}

TEST(BatchRenderer, ATextureReleasedMidFrameLivesUntilTheFrameIsDrawn) {
    // A view repainting its gradient lets go of the old picture while the frame still uses it.
    class CheckingGpu : public FakeGpuDevice {
    public:
        void Draw(const FrameData& frame) override {
            FakeGpuDevice::Draw(frame);
            for (const DrawBatch& batch : *frame.batches) alive = alive && textures.count(batch.texture) == 1;
        }
        bool alive = true;
    } gpu;
    BatchRenderer renderer(gpu, nullptr);
    const uint8_t pixel[] = {1, 2, 3, 4};
    Sprite sprite{"gradient", renderer.CreateTexture(1, 1, pixel, TextureFilter::Linear), {0, 0, 1, 1}, {1, 1}};
    renderer.BeginFrame(10, 10, {});
    renderer.DrawSprite(&sprite, {0, 0, 10, 10}, {}, nullptr);
    renderer.DestroyTexture(sprite.texture);
    EXPECT_EQ(gpu.textures.size(), 1u);
    renderer.EndFrame();
    EXPECT_TRUE(gpu.alive);
    EXPECT_TRUE(gpu.textures.empty());
}

TEST(GlyphAtlas, DilatedCoverageGrowsByTheRadiusAndCoversTheGlyph) {
    GlyphBitmap dot;
    dot.width = dot.height = 1;
    dot.offsetX = 3;
    dot.offsetY = -5;
    dot.coverage = {255};
    const GlyphBitmap grown = DilateCoverage(dot, 2);
    EXPECT_EQ(grown.width, 7);
    EXPECT_EQ(grown.offsetX, 0);
    EXPECT_EQ(grown.offsetY, -8);
    auto at = [&](int x, int y) { return grown.coverage[size_t(y * grown.width + x)]; };
    EXPECT_EQ(at(3, 3), 255);  // the glyph itself
    EXPECT_EQ(at(5, 3), 255);  // within the radius
    EXPECT_EQ(at(0, 0), 0);    // the far corner stays clear
    EXPECT_GT(at(5, 4), 0);    // the soft edge, between the radius and one pixel beyond
    EXPECT_LT(at(5, 4), 255);
    EXPECT_EQ(at(6, 3), 0);
}
