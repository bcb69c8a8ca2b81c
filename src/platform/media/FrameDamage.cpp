/*
 * Compares two frames' quads and turns the differences into a short list of rectangles to redraw,
 * then cuts a frame's batches down to those rectangles. Between flattens both frames into quad
 * lists, walks them side by side and marks the tiles under every unmatched quad in a TileGrid. The
 * grid's runs become rectangles, which Gather merges and a last step trims to the frame.
 * BatchesInside takes such rectangles and measures quads with the same PixelBounds that marked the
 * tiles, so both halves agree on which pixels a quad can touch. Nothing is kept between calls.
 */
#include "platform/media/FrameDamage.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

namespace twinless {

namespace {

// Past this share of the frame's tiles, drawing it whole is cheaper than cutting it up.
constexpr double kWholeFrameShare = 0.85;

// Points into the frame's own vectors, so a reference holds only while those are neither resized
// nor destroyed. `corners` is the first of four consecutive vertices.
struct QuadRef {
    const Vertex* corners;
    const DrawBatch* batch;
};

std::vector<QuadRef> Quads(const FrameQuads& frame) {
    std::vector<QuadRef> quads;
    // A frame with either list missing counts as one without quads, so everything in the other
    // frame ends up as damage.
    if (!frame.vertices || !frame.batches) return quads;
    const std::vector<Vertex>& vertices = *frame.vertices;
    for (const DrawBatch& batch : *frame.batches)
        for (uint32_t quad = batch.firstQuad; quad < batch.firstQuad + batch.quadCount; ++quad) {
            // Quad numbers only rise within a batch, so once one runs past the vertices the rest
            // do too. With 10 vertices, quads 0 and 1 are taken and quad 2, which would need 12,
            // ends the batch.
            if (size_t(quad) * 4 + 4 > vertices.size()) break;
            quads.push_back({&vertices[size_t(quad) * 4], &batch});
        }
    return quads;
}

// Vertices are plain bytes with zeroed padding.
bool Same(const QuadRef& a, const QuadRef& b) {
    // The batches' texture and scissor are compared by value, not the batch pointers, because a
    // quad may sit in a differently cut batch in the other frame and still draw the same.
    return a.batch->texture == b.batch->texture && a.batch->scissor == b.batch->scissor &&
           std::memcmp(a.corners, b.corners, 4 * sizeof(Vertex)) == 0;
}

std::optional<ScissorRect> Intersect(const ScissorRect& a, const ScissorRect& b) {
    const int left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    const int right = std::min(a.x + a.width, b.x + b.width);
    const int bottom = std::min(a.y + a.height, b.y + b.height);
    // Right and bottom edges are exclusive, so rectangles that only touch share nothing: x 0 to 16
    // and x 16 to 32 give no result. Gather relies on this to leave neighbours apart.
    if (right <= left || bottom <= top) return std::nullopt;
    return ScissorRect{left, top, right - left, bottom - top};
}

// The whole pixels a quad can touch: a pixel is drawn when its centre is inside, so the bounds
// rounded outwards hold every one; cut to the batch's scissor and the frame.
std::optional<ScissorRect> PixelBounds(const QuadRef& quad, int width, int height) {
    float minX = quad.corners[0].x, maxX = minX, minY = quad.corners[0].y, maxY = minY;
    for (int corner = 1; corner < 4; ++corner) {
        minX = std::min(minX, quad.corners[corner].x);
        maxX = std::max(maxX, quad.corners[corner].x);
        minY = std::min(minY, quad.corners[corner].y);
        maxY = std::max(maxY, quad.corners[corner].y);
    }
    // Clamped while still a float: converting a coordinate far outside int's range would be
    // undefined.
    const auto clampTo = [](float value, int limit) {
        return int(std::clamp(value, 0.0f, float(limit)));
    };
    // Corners from x 10.3 to 20.2 give left 10 and right 21, a width of 11. A rotated quad gets
    // its upright bounding box, which can hold pixels it never covers; that only adds damage.
    const int left = clampTo(std::floor(minX), width), right = clampTo(std::ceil(maxX), width);
    const int top = clampTo(std::floor(minY), height), bottom = clampTo(std::ceil(maxY), height);
    if (right <= left || bottom <= top) return std::nullopt;
    const ScissorRect bounds{left, top, right - left, bottom - top};
    return quad.batch->scissor ? Intersect(bounds, *quad.batch->scissor) : bounds;
}

// Collects damage at tile resolution. `marked` counts the distinct tiles set, which lets the share
// test run after each difference without a scan.
class TileGrid {
  public:
    // The divisions round up so that a partial tile at the right or bottom edge is counted: a
    // width of 100 gives 7 columns, the last starting at pixel 96.
    TileGrid(int width, int height)
        : width(width),
          height(height),
          columns((width + FrameDamage::kTile - 1) / FrameDamage::kTile),
          rows((height + FrameDamage::kTile - 1) / FrameDamage::kTile),
          tiles(size_t(std::max(columns, 0)) * size_t(std::max(rows, 0)), 0) {}

    void Mark(const QuadRef& quad) {
        const std::optional<ScissorRect> bounds = PixelBounds(quad, width, height);
        if (!bounds) return;
        const int left = bounds->x / FrameDamage::kTile;
        // The last covered pixel decides the last tile, hence the minus one. Bounds at x 16 with
        // width 16 end at pixel 31 and stay in column 1; without it they would also mark column 2.
        const int right = (bounds->x + bounds->width - 1) / FrameDamage::kTile;
        const int top = bounds->y / FrameDamage::kTile;
        const int bottom = (bounds->y + bounds->height - 1) / FrameDamage::kTile;
        for (int row = top; row <= bottom; ++row)
            for (int column = left; column <= right; ++column) {
                uint8_t& tile = tiles[size_t(row) * size_t(columns) + size_t(column)];
                // Must come before the tile is set: a tile under several quads is counted once.
                marked += tile == 0;
                tile = 1;
            }
    }
    // The comparison is strict, so of 100 tiles the 86th tips the frame over to a full redraw.
    bool MostlyMarked() const { return double(marked) > kWholeFrameShare * double(tiles.size()); }
    bool Empty() const { return marked == 0; }

    // The marked tiles as rectangles: runs along each row, stacked where rows repeat a run.
    std::vector<ScissorRect> Rects() const {
        std::vector<ScissorRect> rects;
        std::vector<size_t> open;  // rectangles that end at the row before
        for (int row = 0; row < rows; ++row) {
            std::vector<size_t> continued;
            for (int column = 0; column < columns;) {
                if (!tiles[size_t(row) * size_t(columns) + size_t(column)]) {
                    ++column;
                    continue;
                }
                const int start = column;
                while (column < columns && tiles[size_t(row) * size_t(columns) + size_t(column)])
                    ++column;
                // Whole tiles, so a run in the last column or row can reach past the frame;
                // Between trims it afterwards.
                const ScissorRect run{start * FrameDamage::kTile, row * FrameDamage::kTile,
                                      (column - start) * FrameDamage::kTile, FrameDamage::kTile};
                // Only a run with the same start and width extends a rectangle from the row above.
                // Runs of columns 2 to 4 in rows 0 and 1 make one rectangle 48 wide and 32 high;
                // if row 1 had columns 2 to 5, it would start a second one.
                const auto above = std::find_if(open.begin(), open.end(), [&](size_t index) {
                    return rects[index].x == run.x && rects[index].width == run.width;
                });
                if (above != open.end()) {
                    rects[*above].height += FrameDamage::kTile;
                    continued.push_back(*above);
                } else {
                    continued.push_back(rects.size());
                    rects.push_back(run);
                }
            }
            // A rectangle without a matching run in this row drops out here, so it can't grow
            // again across a gap.
            open = std::move(continued);
        }
        return rects;
    }

  private:
    int width, height, columns, rows;
    std::vector<uint8_t> tiles;
    size_t marked = 0;
};

ScissorRect Union(const ScissorRect& a, const ScissorRect& b) {
    const int left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    const int right = std::max(a.x + a.width, b.x + b.width);
    const int bottom = std::max(a.y + a.height, b.y + b.height);
    return {left, top, right - left, bottom - top};
}

long long AreaOf(const ScissorRect& rect) {
    // Widened before multiplying, so the product is computed in 64 bits.
    return (long long)rect.width * rect.height;
}

// Merges rectangles until at most kMaxRects remain, the pair that grows least first; a merged
// rectangle swallows any it comes to overlap, so they stay disjoint.
void Gather(std::vector<ScissorRect>& rects) {
    for (;;) {
        bool merged = false;
        // Overlaps go first, and the search restarts after each merge because the larger rectangle
        // may now reach others. Every merge removes one rectangle, so the loop ends.
        for (size_t i = 0; i < rects.size() && !merged; ++i)
            for (size_t j = i + 1; j < rects.size() && !merged; ++j)
                if (Intersect(rects[i], rects[j])) {
                    rects[i] = Union(rects[i], rects[j]);
                    rects.erase(rects.begin() + long(j));
                    merged = true;
                }
        if (merged) continue;
        if (rects.size() <= size_t(FrameDamage::kMaxRects)) return;
        size_t bestI = 0, bestJ = 1;
        // Negative means no pair measured yet. The rectangles are disjoint here, so a real growth
        // is at least 0: two 16 x 16 tiles side by side grow by 0, two that touch at a corner by
        // 1024 - 512 = 512.
        long long bestGrowth = -1;
        for (size_t i = 0; i < rects.size(); ++i)
            for (size_t j = i + 1; j < rects.size(); ++j) {
                const long long growth =
                    AreaOf(Union(rects[i], rects[j])) - AreaOf(rects[i]) - AreaOf(rects[j]);
                if (bestGrowth < 0 || growth < bestGrowth) {
                    bestGrowth = growth;
                    bestI = i;
                    bestJ = j;
                }
            }
        rects[bestI] = Union(rects[bestI], rects[bestJ]);
        // bestJ is always above bestI, so erasing it leaves the merged rectangle in place.
        rects.erase(rects.begin() + long(bestJ));
    }
}

}  // namespace

std::vector<ScissorRect> FrameDamage::Between(const FrameQuads& before, const FrameQuads& after,
                                              int width, int height) {
    if (width <= 0 || height <= 0) return {};
    const std::vector<QuadRef> old = Quads(before), now = Quads(after);
    const std::vector<ScissorRect> whole{{0, 0, width, height}};
    TileGrid grid(width, height);
    // A walk along both lists that matches equal quads in order; where they part, the nearest
    // place where they meet again within the look-ahead ends an insertion or a removal, else
    // the two quads at hand differ.
    size_t i = 0, j = 0;
    // Each pass advances at least one index, so the walk ends.
    while (i < old.size() && j < now.size()) {
        if (Same(old[i], now[j])) {
            ++i;
            ++j;
            continue;
        }
        bool rejoined = false;
        for (size_t k = 1; k <= kLookAhead && !rejoined; ++k) {
            // At each distance a removal is tried before an insertion. With old A B C and new A C,
            // the walk stops at B against C, finds C one step on in the old list, marks B and goes
            // on matching at C.
            if (i + k < old.size() && Same(old[i + k], now[j])) {
                for (size_t r = i; r < i + k; ++r) grid.Mark(old[r]);
                i += k;
                rejoined = true;
            } else if (j + k < now.size() && Same(old[i], now[j + k])) {
                for (size_t r = j; r < j + k; ++r) grid.Mark(now[r]);
                j += k;
                rejoined = true;
            }
        }
        if (!rejoined) {
            // Both are marked: the old quad's pixels must be repainted without it, and the new
            // one's with it.
            grid.Mark(old[i++]);
            grid.Mark(now[j++]);
        }
        if (grid.MostlyMarked()) return whole;
    }
    // At most one list has quads left, removed from or added to the end of the frame.
    for (; i < old.size(); ++i) grid.Mark(old[i]);
    for (; j < now.size(); ++j) grid.Mark(now[j]);
    if (grid.Empty()) return {};
    if (grid.MostlyMarked()) return whole;
    std::vector<ScissorRect> rects = grid.Rects();
    Gather(rects);
    // The intersection is never empty: every rectangle starts at the corner of a tile that begins
    // inside the frame.
    for (ScissorRect& rect : rects) rect = *Intersect(rect, whole.front());
    return rects;
}

std::vector<DrawBatch> FrameDamage::BatchesInside(const FrameQuads& frame,
                                                  const std::vector<ScissorRect>& rects, int width,
                                                  int height) {
    std::vector<DrawBatch> inside;
    if (!frame.vertices || !frame.batches) return inside;
    const std::vector<Vertex>& vertices = *frame.vertices;
    // Rectangles outside, batches inside: within each rectangle the batches keep the frame's
    // drawing order, which blending depends on.
    for (const ScissorRect& rect : rects)
        for (const DrawBatch& batch : *frame.batches) {
            const std::optional<ScissorRect> scissor =
                batch.scissor ? Intersect(*batch.scissor, rect) : rect;
            if (!scissor) continue;
            DrawBatch part = batch;
            part.scissor = scissor;
            part.quadCount = 0;
            for (uint32_t quad = batch.firstQuad; quad < batch.firstQuad + batch.quadCount;
                 ++quad) {
                if (size_t(quad) * 4 + 4 > vertices.size()) break;
                const std::optional<ScissorRect> bounds =
                    PixelBounds({&vertices[size_t(quad) * 4], &batch}, width, height);
                if (bounds && Intersect(*bounds, *scissor)) {
                    if (part.quadCount == 0) part.firstQuad = quad;
                    ++part.quadCount;
                    continue;
                }
                // A quad that misses the rectangle closes the current run, as a batch can only
                // name consecutive quads. If quads 3, 4 and 8 touch, the result is one part of two
                // quads from 3 and one part with quad 8.
                if (part.quadCount > 0) {
                    inside.push_back(part);
                    part.quadCount = 0;
                }
            }
            if (part.quadCount > 0) inside.push_back(part);
        }
    return inside;
}

long long FrameDamage::Area(const std::vector<ScissorRect>& rects) {
    // Overlapping rectangles would be counted twice, so the sum is the covered area only for
    // disjoint ones.
    long long area = 0;
    for (const ScissorRect& rect : rects) area += AreaOf(rect);
    return area;
}

}  // namespace twinless
