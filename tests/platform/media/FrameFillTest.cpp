/*
 * Draws three overlapping quads and checks how many pixels the renderer counts as written, blended
 * and overdrawn.
 */
#include <gtest/gtest.h>

#include "FakeGpuDevice.h"
#include "platform/media/BatchRenderer.h"

using namespace twinless;
using twinless::testing::FakeGpuDevice;

TEST(FrameFill, CountsWhatEachQuadWritesInsideTheFrameAndItsClip) {
    FakeGpuDevice gpu;
    BatchRenderer renderer(gpu, nullptr);
    Sprite sprite{"test/a", 7, {0, 0, 1, 1}, {32, 32}};
    renderer.BeginFrame(100, 100, {});
    renderer.DrawSprite(nullptr, {0, 0, 100, 100}, {1, 1, 1, 1}, nullptr);    // opaque, all of it
    renderer.DrawSprite(&sprite, {50, 50, 100, 100}, {1, 1, 1, 1}, nullptr);  // a quarter inside
    renderer.PushClip({0, 0, 20, 20});
    renderer.DrawSprite(nullptr, {10, 10, 20, 20}, {1, 0, 0, 0.5f}, nullptr);  // 10 x 10 shown
    renderer.PopClip();
    renderer.EndFrame();

    const FrameFill fill = renderer.LastFrameFill();
    EXPECT_DOUBLE_EQ(fill.screenPixels, 10000);
    EXPECT_DOUBLE_EQ(fill.pixels, 10000 + 2500 + 100);
    // The sprite counts as blended despite its opaque tint; the plain opaque quad does not.
    EXPECT_DOUBLE_EQ(fill.blendedPixels, 2500 + 100);
    // 12600 pixels written over 10000 on screen.
    EXPECT_DOUBLE_EQ(fill.Overdraw(), 1.26);
}
