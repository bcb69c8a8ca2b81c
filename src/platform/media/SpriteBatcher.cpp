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
    if (batch.texture != state.texture || batch.material != state.material) return false;
    if (batch.scissor != state.scissor) return false;
    // Only the shadow material reads its colour; other materials batch regardless of it.
    return state.material != MaterialKind::Shadow || batch.shadowColor == state.shadowColor;
}

void SpriteBatcher::AddQuad(const BatchState& state, const Rect& rect, const Rect& uv, Color tint) {
    if (state.scissor && (state.scissor->width <= 0 || state.scissor->height <= 0)) return;
    if (batches.empty() || !SameState(batches.back(), state)) {
        DrawBatch batch;
        batch.texture = state.texture;
        batch.material = state.material;
        batch.shadowColor = state.shadowColor;
        batch.scissor = state.scissor;
        batch.firstQuad = uint32_t(QuadCount());
        batches.push_back(batch);
    }
    const uint8_t r = ToByte(tint.r), g = ToByte(tint.g), b = ToByte(tint.b), a = ToByte(tint.a);
    const float left = rect.x, top = rect.y, right = rect.x + rect.width, bottom = rect.y + rect.height;
    const float u0 = uv.x, v0 = uv.y, u1 = uv.x + uv.width, v1 = uv.y + uv.height;
    vertices.push_back({left, top, u0, v0, r, g, b, a});
    vertices.push_back({right, top, u1, v0, r, g, b, a});
    vertices.push_back({right, bottom, u1, v1, r, g, b, a});
    vertices.push_back({left, bottom, u0, v1, r, g, b, a});
    ++batches.back().quadCount;
}

}  // namespace twinless
