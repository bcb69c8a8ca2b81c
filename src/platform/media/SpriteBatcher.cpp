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

void SpriteBatcher::AddQuad(const BatchState& state, const Rect& rect, const Rect& uv, Color tint) {
    if (state.scissor && (state.scissor->width <= 0 || state.scissor->height <= 0)) return;
    if (batches.empty() || !SameState(batches.back(), state)) {
        DrawBatch batch;
        batch.texture = state.texture;
        batch.scissor = state.scissor;
        batch.firstQuad = uint32_t(QuadCount());
        batches.push_back(batch);
    }
    // A silhouette takes its colour from the material and its opacity from both.
    const Color colour = state.material == MaterialKind::Shadow
                             ? Color{state.shadowColor.r, state.shadowColor.g, state.shadowColor.b,
                                     state.shadowColor.a * tint.a}
                             : tint;
    const uint8_t r = ToByte(colour.r), g = ToByte(colour.g), b = ToByte(colour.b), a = ToByte(colour.a);
    const uint8_t m = uint8_t(state.material);
    const float left = rect.x, top = rect.y, right = rect.x + rect.width, bottom = rect.y + rect.height;
    const float u0 = uv.x, v0 = uv.y, u1 = uv.x + uv.width, v1 = uv.y + uv.height;
    vertices.push_back({left, top, u0, v0, r, g, b, a, m, {}});
    vertices.push_back({right, top, u1, v0, r, g, b, a, m, {}});
    vertices.push_back({right, bottom, u1, v1, r, g, b, a, m, {}});
    vertices.push_back({left, bottom, u0, v1, r, g, b, a, m, {}});
    ++batches.back().quadCount;
}

}  // namespace twinless
