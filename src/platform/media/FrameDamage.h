#pragma once
// Where on screen one frame of quads differs from the frame before it. A pixel's colour is the
// clear followed by the quads that cover it, in order; the quads the two frames share in the
// same order are matched, and every pixel that no unmatched quad (of either frame) covers is
// the same in both. The damage is those pixels, rounded out to tiles and gathered into a few
// disjoint rectangles, so a window that keeps its last frame redraws only them.
#include <vector>

#include "platform/media/GpuDevice.h"

namespace twinless {

struct FrameQuads {
    const std::vector<Vertex>* vertices = nullptr;
    const std::vector<DrawBatch>* batches = nullptr;
};

class FrameDamage {
  public:
    static constexpr int kTile = 16;     // damage is kept in tiles of this many pixels a side
    static constexpr int kMaxRects = 8;  // more rectangles are merged: each is a pass of its own
    // How far apart two runs of matching quads may be found again after a difference.
    static constexpr size_t kLookAhead = 32;

    // The disjoint rectangles of a width x height frame where `after` differs from `before`;
    // empty when they draw the same pixels.
    static std::vector<ScissorRect> Between(const FrameQuads& before, const FrameQuads& after,
                                            int width, int height);
    // The batches of `frame` that draw the pixels inside `rects` (disjoint): each batch cut to
    // the quads that touch one rectangle, scissored to it.
    static std::vector<DrawBatch> BatchesInside(const FrameQuads& frame,
                                                const std::vector<ScissorRect>& rects, int width,
                                                int height);
    static long long Area(const std::vector<ScissorRect>& rects);
};

}  // namespace twinless
