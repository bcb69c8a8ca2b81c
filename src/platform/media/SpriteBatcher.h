#pragma once
// Collects the quads of one frame into one vertex array and as few batches as drawing order
// allows: a new batch starts only when the texture or the scissor changes, or when plain
// rectangles change between opaque and translucent (materials travel with the vertices).
#include <optional>
#include <vector>

#include "platform/media/GpuDevice.h"

namespace twinless {

struct BatchState {
    TextureId texture = 0;
    MaterialKind material = MaterialKind::Default;
    Color shadowColor{0, 0, 0, 1};  // "_ShadowColor" of a Shadow material
    std::optional<ScissorRect> scissor;
};

class SpriteBatcher {
  public:
    void Clear();
    // A quad covering `rect` on screen and `uv` of the texture.
    void AddQuad(const BatchState& state, const Rect& rect, const Rect& uv, Color tint) {
        AddQuad(state, rect, uv, tint, tint);
    }
    // A quad whose colour runs from `top` along its top edge to `bottom` along its bottom edge.
    void AddQuad(const BatchState& state, const Rect& rect, const Rect& uv, Color top,
                 Color bottom);

    const std::vector<Vertex>& Vertices() const { return vertices; }
    const std::vector<DrawBatch>& Batches() const { return batches; }
    size_t QuadCount() const { return vertices.size() / 4; }

  private:
    bool SameState(const DrawBatch& batch, const BatchState& state, bool opaque) const;

    std::vector<Vertex> vertices;
    std::vector<DrawBatch> batches;
};

}  // namespace twinless
