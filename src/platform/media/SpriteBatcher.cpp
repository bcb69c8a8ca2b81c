#include "platform/media/SpriteBatcher.h"

#include <algorithm>

namespace twinless {

namespace {
uint8_t ToByte(float channel) {
    return uint8_t(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}
}  // namespace

void SpriteBatcher::Clear() {
    vertices.clear();
    batches.clear();
}

bool SpriteBatcher::SameState(const DrawBatch& batch, const BatchState& state) const {
    return batch.texture == state.texture && batch.scissor == state.scissor;
}

void SpriteBatcher::AddQuad(const BatchState& state, const Rect& rect, const Rect& uv, Color top, Color bottom) {
    if (state.scissor && (state.scissor->width <= 0 || state.scissor->height <= 0)) return;
    if (batches.empty() || !SameState(batches.back(), state)) {
        DrawBatch batch;
        batch.texture = state.texture;
        batch.scissor = state.scissor;
        batch.firstQuad = uint32_t(QuadCount());
        batches.push_back(batch);
    }
    // A silhouette takes its colour from the material and its opacity from both.
    auto colour = [&state](Color tint) {
        return state.material == MaterialKind::Shadow
                   ? Color{state.shadowColor.r, state.shadowColor.g, state.shadowColor.b, state.shadowColor.a * tint.a}
                   : tint;
    };
    const Color c0 = colour(top), c1 = colour(bottom);
    const uint8_t r0 = ToByte(c0.r), g0 = ToByte(c0.g), b0 = ToByte(c0.b), a0 = ToByte(c0.a);
    const uint8_t r1 = ToByte(c1.r), g1 = ToByte(c1.g), b1 = ToByte(c1.b), a1 = ToByte(c1.a);
    const uint8_t m = uint8_t(state.material);
    const float left = rect.x, upper = rect.y, right = rect.x + rect.width, lower = rect.y + rect.height;
    const float u0 = uv.x, v0 = uv.y, u1 = uv.x + uv.width, v1 = uv.y + uv.height;
    vertices.push_back({left, upper, u0, v0, r0, g0, b0, a0, m, {}});
    vertices.push_back({right, upper, u1, v0, r0, g0, b0, a0, m, {}});
    vertices.push_back({right, lower, u1, v1, r1, g1, b1, a1, m, {}});
    vertices.push_back({left, lower, u0, v1, r1, g1, b1, a1, m, {}});
    ++batches.back().quadCount;
}

}  // namespace twinless
