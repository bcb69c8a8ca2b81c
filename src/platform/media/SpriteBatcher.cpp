/*
 * Turns each quad into four vertices at the end of one array and describes runs of them as draw
 * batches. AddQuad settles the colours, opens a new batch when the last one does not match, then
 * appends the vertices and counts the quad. Vertices and batches refer to each other by quad
 * index, so Clear empties both together.
 */
#include "platform/media/SpriteBatcher.h"

#include <algorithm>

namespace twinless {

namespace {
uint8_t ToByte(float channel) {
    // Adding a half rounds to nearest: 0.5 gives 127.5 + 0.5 = 128.
    return uint8_t(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}
}  // namespace

void SpriteBatcher::Clear() {
    vertices.clear();
    batches.clear();
}

bool SpriteBatcher::SameState(const DrawBatch& batch, const BatchState& state, bool opaque) const {
    return batch.texture == state.texture && batch.scissor == state.scissor &&
           batch.opaque == opaque;
}

void SpriteBatcher::AddQuad(const BatchState& state, const Rect& rect, const Rect& uv, Color top,
                            Color bottom) {
    // An empty scissor shows nothing; leaving here also keeps the quad from splitting the current
    // batch.
    if (state.scissor && (state.scissor->width <= 0 || state.scissor->height <= 0)) return;
    // A silhouette takes its colour from the material and its opacity from both.
    auto colour = [&state](Color tint) {
        return state.material == MaterialKind::Shadow
                   ? Color{state.shadowColor.r, state.shadowColor.g, state.shadowColor.b,
                           state.shadowColor.a * tint.a}
                   : tint;
    };
    const Color upper = colour(top), lower = colour(bottom);
    const uint8_t r0 = ToByte(upper.r), g0 = ToByte(upper.g), b0 = ToByte(upper.b),
                  a0 = ToByte(upper.a);
    const uint8_t r1 = ToByte(lower.r), g1 = ToByte(lower.g), b1 = ToByte(lower.b),
                  a1 = ToByte(lower.a);
    // Only plain rectangles can be known opaque: a texture's texels may be translucent.
    const bool opaque = state.texture == 0 && a0 == 255 && a1 == 255;
    // Only the last batch may grow, since joining an earlier one would change the drawing order.
    // Opacity is judged on the rounded bytes, so an alpha of 0.999 counts as opaque.
    if (batches.empty() || !SameState(batches.back(), state, opaque)) {
        DrawBatch batch;
        batch.texture = state.texture;
        batch.scissor = state.scissor;
        // Taken before the vertices are added: 12 vertices so far make this quad 3.
        batch.firstQuad = uint32_t(QuadCount());
        batch.opaque = opaque;
        batches.push_back(batch);
    }
    const uint8_t m = uint8_t(state.material);
    const float left = rect.x, yTop = rect.y, right = rect.x + rect.width,
                yBottom = rect.y + rect.height;
    const float u0 = uv.x, v0 = uv.y, u1 = uv.x + uv.width, v1 = uv.y + uv.height;
    // Corners run clockwise from the top left, and QuadCount relies on four per quad.
    vertices.push_back({left, yTop, u0, v0, r0, g0, b0, a0, m, {}});
    vertices.push_back({right, yTop, u1, v0, r0, g0, b0, a0, m, {}});
    vertices.push_back({right, yBottom, u1, v1, r1, g1, b1, a1, m, {}});
    vertices.push_back({left, yBottom, u0, v1, r1, g1, b1, a1, m, {}});
    ++batches.back().quadCount;
    batches.back().materials |= MaterialBit(state.material);
}

}  // namespace twinless
