/*
 * Checks which parts of a frame are drawn again when one thing on the screen changes. One renderer
 * on a fake device draws a base screen, then for each case a changed copy and the base again, so
 * every draw is compared with the one before it and the order of draws matters. The rectangles the
 * renderer reports must match those the device recorded, cover the changed areas and miss a far
 * piece. An empty list on a drawn frame stands for a whole redraw, which the last steps provoke in
 * several ways.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "FakeGpuDevice.h"
#include "platform/media/BatchRenderer.h"

using namespace twinless;
using twinless::testing::FakeGpuDevice;

namespace {

// Shared edges count as inside, so a rectangle lies inside itself.
bool Inside(const ScissorRect& inner, const ScissorRect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y &&
           inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

// Every pixel of `area` lies in one of the rectangles.
bool Covers(const std::vector<ScissorRect>& rects, const Rect& area) {
    for (int y = int(area.y); y < int(area.y + area.height); ++y)
        for (int x = int(area.x); x < int(area.x + area.width); ++x) {
            bool covered = false;
            // Pixels are tested one by one because an area may be covered by several rectangles
            // together, with none holding it whole.
            for (const ScissorRect& rect : rects) covered |= Inside({x, y, 1, 1}, rect);
            if (!covered) return false;
        }
    return true;
}

bool Touches(const std::vector<ScissorRect>& rects, const Rect& area) {
    // The comparisons are strict: rectangles that only share an edge do not touch.
    for (const ScissorRect& r : rects)
        if (r.x < area.x + area.width && area.x < r.x + r.width && r.y < area.y + area.height &&
            area.y < r.y + r.height)
            return true;
    return false;
}

// A screen of a background, pieces in a row and a clipped panel; each change alters one thing.
struct Screen {
    // The last piece, at y 300, is the far one that no case changes.
    std::vector<Rect> pieces{
        {20, 20, 40, 40}, {120, 20, 40, 40}, {220, 20, 40, 40}, {20, 300, 40, 40}};
    Color tint{1, 1, 1, 1};
    Rect hiddenUnderClip{300, 300, 20, 20};  // outside its clip: never on screen
};

}  // namespace

TEST(FrameDamage, AChangedFrameRedrawsAroundWhatChangedAndNothingElse) {
    FakeGpuDevice gpu;
    BatchRenderer renderer(gpu, nullptr);
    renderer.SetSkipUnchangedFrames(true);
    renderer.SetKeepsLastFrame(true);
    const uint8_t texel[] = {255, 255, 255, 128};
    Sprite sprite{
        "s", renderer.CreateTexture(1, 1, texel, TextureFilter::Nearest), {0, 0, 1, 1}, {1, 1}};
    auto draw = [&](const Screen& screen) {
        renderer.BeginFrame(400, 400, {});
        renderer.DrawSprite(nullptr, {0, 0, 400, 400}, {0.2f, 0.3f, 0.4f, 1}, nullptr);
        for (const Rect& piece : screen.pieces)
            renderer.DrawSprite(&sprite, piece, screen.tint, nullptr);
        renderer.PushClip({0, 380, 100, 20});
        renderer.DrawSprite(&sprite, screen.hiddenUnderClip, {1, 1, 1, 1}, nullptr);
        renderer.PopClip();
        renderer.EndFrame();
    };
    const Screen base;
    draw(base);
    ASSERT_TRUE(renderer.LastFrameDrawn());
    EXPECT_TRUE(gpu.redrawn.empty()) << "the first frame is drawn whole";

    struct Case {
        const char* name;
        std::function<void(Screen&)> change;
        std::vector<Rect> changed;  // what must be redrawn
    };
    const Rect moved{130, 30, 40, 40};
    const Rect added{70, 150, 30, 30};
    // A move lists both places, since the old one must be cleared: 120 to 160 and 130 to 170
    // across. Inserting or erasing shifts the later pieces in draw order, yet their pixels stay
    // the same.
    const std::vector<Case> cases = {
        {"a piece moved", [&](Screen& s) { s.pieces[1] = moved; }, {base.pieces[1], moved}},
        {"a piece added between others",
         [&](Screen& s) { s.pieces.insert(s.pieces.begin() + 1, added); },
         {added}},
        {"a piece removed",
         [](Screen& s) { s.pieces.erase(s.pieces.begin() + 2); },
         {base.pieces[2]}},
        {"a clipped-away piece moved", [](Screen& s) { s.hiddenUnderClip.x = 320; }, {}},
    };
    for (const Case& c : cases) {
        Screen changed = base;
        c.change(changed);
        draw(changed);
        const std::vector<ScissorRect> redrawn = renderer.LastRedrawn();
        if (c.changed.empty()) {
            EXPECT_FALSE(renderer.LastFrameDrawn()) << c.name << ": no pixel changes";
        } else {
            ASSERT_TRUE(renderer.LastFrameDrawn()) << c.name;
            EXPECT_EQ(gpu.redrawn, redrawn) << c.name;
            for (const Rect& area : c.changed) EXPECT_TRUE(Covers(redrawn, area)) << c.name;
            for (const Rect& piece : changed.pieces) {
                // Picks the far piece by position, as its index shifts when a case inserts or
                // erases one.
                if (piece.y > 200 && piece.x < 100) {
                    EXPECT_FALSE(Touches(redrawn, piece)) << c.name << ": far piece redrawn";
                }
            }
            // What the device draws stays inside the rectangles it clears.
            for (const DrawBatch& batch : gpu.batches) {
                // Stops the test here if there is no scissor, because it is dereferenced below.
                ASSERT_TRUE(batch.scissor) << c.name;
                bool within = false;
                for (const ScissorRect& rect : redrawn) within |= Inside(*batch.scissor, rect);
                EXPECT_TRUE(within) << c.name;
            }
        }
        draw(base);  // and back, which redraws the same places
        if (!c.changed.empty()) {
            EXPECT_TRUE(renderer.LastFrameDrawn()) << c.name << ", back";
            for (const Rect& area : c.changed)
                EXPECT_TRUE(Covers(renderer.LastRedrawn(), area)) << c.name << ", back";
        }
    }

    // Most of the screen changing, a new texture, a lost window: drawn whole.
    Screen tinted = base;
    tinted.tint = {1, 0, 0, 1};
    // This piece covers the full 400 x 400 frame.
    tinted.pieces.push_back({0, 0, 400, 400});
    draw(tinted);
    EXPECT_TRUE(renderer.LastFrameDrawn());
    EXPECT_TRUE(gpu.redrawn.empty()) << "most of the screen";
    renderer.CreateTexture(1, 1, texel, TextureFilter::Nearest);
    draw(base);
    EXPECT_TRUE(gpu.redrawn.empty()) << "a texture made";
    renderer.Invalidate();
    // The same screen as the draw before, which would be skipped as unchanged had Invalidate not
    // come between.
    draw(base);
    EXPECT_TRUE(renderer.LastFrameDrawn());
    EXPECT_TRUE(gpu.redrawn.empty()) << "invalidated";

    // A window that does not keep its frame draws every changed frame whole.
    renderer.SetKeepsLastFrame(false);
    // A shift of 2 is a small change, so a whole redraw here comes from the frame not being kept.
    Screen one = base;
    one.pieces[0].x += 2;
    draw(one);
    EXPECT_TRUE(renderer.LastFrameDrawn());
    EXPECT_TRUE(gpu.redrawn.empty());
    EXPECT_TRUE(renderer.LastRedrawn().empty());
}
