/*
 * Measures how much area a frame's quads cover by clipping each quad, as a polygon, against the
 * four sides of its visible rectangle and adding up what is left. MeasureFill works out that
 * rectangle once per batch, passes every quad through ClipEdge four times and gives the result to
 * Area. The areas are exact geometry, not counts of pixel centres, so sums can be fractional.
 */
#include "platform/media/FrameFill.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace twinless {

namespace {
struct Point {
    double x, y;
};

// The part of a convex polygon on the inner side of one edge of a rectangle (Sutherland and
// Hodgman): `inside` says how far in a point is, negative outside.
template <typename Inside>
std::vector<Point> ClipEdge(const std::vector<Point>& polygon, Inside inside) {
    std::vector<Point> kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Point& a = polygon[i];
        const Point& b = polygon[(i + 1) % polygon.size()];
        const double da = inside(a), db = inside(b);
        if (da >= 0) kept.push_back(a);
        if ((da >= 0) != (db >= 0)) {
            // The signs differ here, so da - db can't be zero. With da 3 and db -1, t is 0.75: the
            // crossing lies three quarters of the way from a to b.
            const double t = da / (da - db);
            kept.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
        }
    }
    return kept;
}

double Area(const std::vector<Point>& polygon) {
    double twice = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Point& a = polygon[i];
        const Point& b = polygon[(i + 1) % polygon.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    // Shoelace formula; the absolute value makes the winding direction irrelevant, so mirrored
    // quads count too. A 10 x 4 rectangle sums to 80 and gives 40.
    return std::fabs(twice) / 2;
}
}  // namespace

FrameFill MeasureFill(const FrameData& frame) {
    FrameFill fill;
    fill.screenPixels = double(std::max(0, frame.width)) * double(std::max(0, frame.height));
    // The screen area is already set, so a frame without quads reports an overdraw of 0.
    if (!frame.vertices || !frame.batches) return fill;
    const std::vector<Vertex>& vertices = *frame.vertices;
    for (const DrawBatch& batch : *frame.batches) {
        double left = 0, top = 0, right = frame.width, bottom = frame.height;
        if (batch.scissor) {
            // The scissor can only shrink the frame's rectangle: x -10 with width 50 leaves 0 to
            // 40.
            left = std::max(left, double(batch.scissor->x));
            top = std::max(top, double(batch.scissor->y));
            right = std::min(right, double(batch.scissor->x + batch.scissor->width));
            bottom = std::min(bottom, double(batch.scissor->y + batch.scissor->height));
        }
        if (right <= left || bottom <= top) continue;
        double pixels = 0;
        for (uint32_t quad = batch.firstQuad; quad < batch.firstQuad + batch.quadCount; ++quad) {
            if (size_t(quad) * 4 + 4 > vertices.size()) break;
            std::vector<Point> polygon;
            for (size_t corner = 0; corner < 4; ++corner) {
                const Vertex& vertex = vertices[size_t(quad) * 4 + corner];
                polygon.push_back({vertex.x, vertex.y});
            }
            polygon = ClipEdge(polygon, [&](const Point& p) { return p.x - left; });
            polygon = ClipEdge(polygon, [&](const Point& p) { return right - p.x; });
            polygon = ClipEdge(polygon, [&](const Point& p) { return p.y - top; });
            polygon = ClipEdge(polygon, [&](const Point& p) { return bottom - p.y; });
            // Fewer than three points enclose no area; a quad wholly outside ends up with none.
            if (polygon.size() >= 3) pixels += Area(polygon);
        }
        fill.pixels += pixels;
        if (!batch.opaque) fill.blendedPixels += pixels;
    }
    return fill;
}

}  // namespace twinless
