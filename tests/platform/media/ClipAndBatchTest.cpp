/*
 * Checks the two steps that prepare sprites for drawing, without any GPU. Clip rectangles are
 * nested into one scissor rectangle, and quads are gathered in draw order into batches that share
 * a texture and a scissor. The two meet at the empty clip: disjoint clips give a rectangle of no
 * size, and the batcher drops quads under such a scissor.
 */
#include <gtest/gtest.h>

#include "platform/media/ClipStack.h"
#include "platform/media/SpriteBatcher.h"

using namespace twinless;

TEST(ClipStack, NestedClipsIntersectAndPopRestoresTheOuter) {
    ClipStack clips;
    EXPECT_FALSE(clips.Top());
    clips.Push({10, 20, 100, 50});
    clips.Push({50, 0, 100, 40});
    // The outer clip spans x 10 to 110 and y 20 to 70, the inner x 50 to 150 and y 0 to 40; they
    // share x 50 to 110 and y 20 to 40.
    EXPECT_EQ(*clips.Top(), (ScissorRect{50, 20, 60, 20}));
    clips.Push({500, 500, 10, 10});  // disjoint: nothing may be drawn
    // The size must stop at zero and not turn negative.
    EXPECT_EQ(clips.Top()->width, 0);
    EXPECT_EQ(clips.Top()->height, 0);
    clips.Pop();
    clips.Pop();
    EXPECT_EQ(*clips.Top(), (ScissorRect{10, 20, 100, 50}));
    clips.Pop();
    clips.Pop();  // one pop too many is ignored
    EXPECT_TRUE(clips.Empty());
}

TEST(ClipStack, FractionalRectanglesRoundOutwards) {
    ClipStack clips;
    clips.Push({10.5f, 20.2f, 10.0f, 5.5f});
    // x runs from 10.5 to 20.5 and becomes 10 to 21; y runs from 20.2 to 25.7 and becomes 20 to
    // 26.
    EXPECT_EQ(*clips.Top(), (ScissorRect{10, 20, 11, 6}));
}

TEST(SpriteBatcher, ANewBatchStartsOnlyWhenTextureOrScissorChanges) {
    const ScissorRect clip{0, 0, 10, 10};
    struct Step {
        BatchState state;
        size_t batchesAfter;
    };
    const std::vector<Step> steps = {
        {{1, MaterialKind::Default, {}, std::nullopt}, 1},
        {{1, MaterialKind::Shadow, {1, 0, 0, 1}, std::nullopt},
         1},  // materials ride on the vertices
        {{1, MaterialKind::Locked, {}, std::nullopt}, 1},
        {{2, MaterialKind::Default, {}, std::nullopt}, 2},  // texture
        {{2, MaterialKind::Default, {}, clip}, 3},          // scissor
        {{2, MaterialKind::Shadow, {}, clip}, 3},
        {{2, MaterialKind::Default, {}, ScissorRect{0, 0, 5, 5}}, 4},
        {{1, MaterialKind::Default, {}, std::nullopt}, 5},  // back to the first state: order wins
    };
    // One batcher takes all the steps, so each state is judged against the one before it and
    // batchesAfter is a running total.
    SpriteBatcher batcher;
    for (size_t i = 0; i < steps.size(); ++i) {
        batcher.AddQuad(steps[i].state, {0, 0, 1, 1}, {0, 0, 1, 1}, {});
        EXPECT_EQ(batcher.Batches().size(), steps[i].batchesAfter) << "step " << i;
        EXPECT_EQ(batcher.Vertices().back().material, uint8_t(steps[i].state.material))
            << "step " << i;
    }
    uint32_t quads = 0;
    for (const DrawBatch& batch : batcher.Batches()) {
        // Batches must follow one another without gaps or overlaps: here they start at quads 0, 3,
        // 4, 6 and 7.
        EXPECT_EQ(batch.firstQuad, quads);
        quads += batch.quadCount;
    }
    EXPECT_EQ(quads, steps.size());
    EXPECT_EQ(batcher.Vertices().size(), steps.size() * 4);
}

TEST(SpriteBatcher, QuadCornersCarryPositionTextureAndTint) {
    SpriteBatcher batcher;
    batcher.AddQuad({}, {10, 20, 30, 40}, {0.25f, 0.5f, 0.25f, 0.5f}, {1, 0.5f, 0, 2});
    const auto& v = batcher.Vertices();
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[0].x, 10);
    EXPECT_EQ(v[0].y, 20);
    // Vertex 2 is the corner opposite vertex 0: 10 + 30 and 20 + 40, with texture coordinates
    // added up the same way.
    EXPECT_EQ(v[2].x, 40);
    EXPECT_EQ(v[2].y, 60);
    EXPECT_EQ(v[0].u, 0.25f);
    EXPECT_EQ(v[2].u, 0.5f);
    EXPECT_EQ(v[2].v, 1.0f);
    EXPECT_EQ(v[1].r, 255);
    // 0.5 * 255 is 127.5, which rounds up.
    EXPECT_EQ(v[1].g, 128);
    EXPECT_EQ(v[1].b, 0);
    EXPECT_EQ(v[1].a, 255);  // channels past 1 clamp
}

TEST(SpriteBatcher, QuadsUnderAnEmptyClipAreDropped) {
    SpriteBatcher batcher;
    BatchState hidden;
    // One side of zero is enough to make the clip empty, even with a height of 10.
    hidden.scissor = ScissorRect{5, 5, 0, 10};
    batcher.AddQuad(hidden, {0, 0, 10, 10}, {0, 0, 1, 1}, {});
    EXPECT_EQ(batcher.QuadCount(), 0u);
    EXPECT_TRUE(batcher.Batches().empty());
}
