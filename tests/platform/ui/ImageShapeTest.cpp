// Fills and shades stay inside the rounded shapes they lie in: a track's fill inside its pill at
// every fill level (nothing at all when empty), a list's shades inside the rounded panel, at the
// sizes of a small phone, a large one and a landscape tablet.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiEngine.h"

namespace twinless {
namespace {

struct Quad {
    Rect rect;
    bool textured;
    float alpha;
};

// Records what an image draws.
class QuadRecorder : public IRenderer {
  public:
    std::vector<Quad> quads;
    void BeginFrame(int, int, Color) override {}
    void DrawSprite(const Sprite* sprite, const Rect& rect, Color tint, const Material*) override {
        quads.push_back({rect, sprite && sprite->texture != 0, tint.a});
    }
    void DrawVerticalBlend(const Rect& rect, Color top, Color bottom) override {
        quads.push_back({rect, false, std::max(top.a, bottom.a)});
    }
    void DrawText(std::string_view, const Rect&, const TextStyle&) override {}
    void PushClip(const Rect&) override {}
    void PopClip() override {}
    void EndFrame() override {}
    TextureId CreateTexture(int, int, const uint8_t*, TextureFilter) override { return 1; }
    void DestroyTexture(TextureId) override {}
    Vec2 MeasureText(std::string_view, float, float) override { return {}; }
};

// Whether the point lies in the rectangle with corners rounded to `radius`.
bool InRounded(const Rect& r, float radius, float x, float y) {
    constexpr float kEps = 1e-3f;
    if (x < r.x - kEps || x > r.x + r.width + kEps || y < r.y - kEps || y > r.y + r.height + kEps)
        return false;
    const float cx = std::clamp(x, r.x + radius, r.x + r.width - radius);
    const float cy = std::clamp(y, r.y + radius, r.y + r.height - radius);
    return std::hypot(x - cx, y - cy) <= radius + 1e-3f;
}

class ImageShapeTest : public ::testing::Test {
  protected:
    ImageShapeTest() {
        engine.Scenes().Register(
            "S", [this](Node& root) { image = &root.AddChild("I").AddComponent<Image>(); });
        engine.LoadSceneNow("S");
        auto made = std::make_shared<Sprite>();
        made->texture = 7;
        made->uv = {0, 0, 1, 1};
        disc = made;
    }
    std::vector<Quad> Draw(const Rect& rect, float scale) {
        QuadRecorder recorder;
        DrawContext context;
        context.placement.origin = {rect.x, rect.y};
        context.placement.scale = {scale, scale};
        context.placement.size = {rect.width / scale, rect.height / scale};
        image->Draw(recorder, context);
        return recorder.quads;
    }
    UiEngine engine;
    Image* image = nullptr;
    SpritePtr disc;
};

constexpr float kScales[] = {0.47f, 0.94f, 1.6f};  // canvas units to pixels

TEST_F(ImageShapeTest, ARoundFillStaysInsideItsPillTrackAtEveryLevel) {
    image->SetSprite(disc);
    image->SetSliced(0.5f, 1000, true);
    image->SetRoundFill(true);
    for (float scale : kScales) {
        const Rect track{10, 20, 600 * scale, 40 * scale};
        for (float level : {0.0f, 0.01f, 0.03f, 0.06f, 0.2f, 0.5f, 1.0f}) {
            const Rect fill{track.x, track.y, track.width * level, track.height};
            const std::vector<Quad> quads = Draw(fill, scale);
            if (level == 0) {
                EXPECT_TRUE(quads.empty()) << "an empty track shows no stub at scale " << scale;
                continue;
            }
            ASSERT_FALSE(quads.empty());
            // The pieces of the sliced pill span a rectangle; the pill of that rectangle (round
            // ends of its smaller side) must lie inside the track's pill.
            float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
            for (const Quad& q : quads) {
                left = std::min(left, q.rect.x);
                top = std::min(top, q.rect.y);
                right = std::max(right, q.rect.x + q.rect.width);
                bottom = std::max(bottom, q.rect.y + q.rect.height);
            }
            const Rect drawn{left, top, right - left, bottom - top};
            const float drawnRadius = std::min(drawn.width, drawn.height) / 2;
            // A pill is its core segment (between the centres of its end circles) widened by the
            // radius: points on its outline are a radius from points of the segment.
            const Vec2 from{drawn.x + drawnRadius, drawn.y + drawnRadius};
            const Vec2 to{drawn.x + drawn.width - drawnRadius,
                          drawn.y + drawn.height - drawnRadius};
            for (float t : {0.0f, 0.5f, 1.0f})
                for (int i = 0; i < 48; ++i) {
                    const float a = float(i) / 48 * 6.2831853f;
                    const float x = from.x + (to.x - from.x) * t + std::cos(a) * drawnRadius;
                    const float y = from.y + (to.y - from.y) * t + std::sin(a) * drawnRadius;
                    EXPECT_TRUE(InRounded(track, track.height / 2, x, y))
                        << "level " << level << " scale " << scale << " at " << x << "," << y;
                }
        }
    }
}

TEST_F(ImageShapeTest, AShadeOverARoundedPanelCoversNoPixelOutsideItsCorners) {
    auto shade = std::make_shared<Sprite>();
    shade->gradient = {{1, 1, 1, 0}, {1, 1, 1, 0.3f}};
    image->SetSprite(shade);
    struct Case {
        const char* name;
        bool top;
    };
    for (const Case& c : {Case{"top shade", true}, Case{"bottom shade", false}}) {
        image->SetGradientCorners(50, c.top, !c.top);
        for (float scale : kScales) {
            // The shade lies along one edge of a panel whose corners have the same radius.
            const Rect panel{5, 7, 800 * scale, 900 * scale};
            const float height = 70 * scale;
            const Rect rect{panel.x, c.top ? panel.y : panel.y + panel.height - height, panel.width,
                            height};
            int covered = 0;
            for (const Quad& q : Draw(rect, scale)) {
                // Every pixel whose centre the quad covers.
                for (int py = int(std::ceil(q.rect.y - 0.5f)); py + 0.5f < q.rect.y + q.rect.height;
                     ++py)
                    for (int px = int(std::ceil(q.rect.x - 0.5f));
                         px + 0.5f < q.rect.x + q.rect.width; ++px) {
                        ++covered;
                        ASSERT_TRUE(InRounded(panel, 50 * scale, px + 0.5f, py + 0.5f))
                            << c.name << " scale " << scale << " pixel " << px << "," << py;
                    }
            }
            // And it still shades the whole edge between the corners.
            EXPECT_GT(covered, int(0.9f * rect.width * rect.height)) << c.name << " " << scale;
        }
    }
}

}  // namespace
}  // namespace twinless
