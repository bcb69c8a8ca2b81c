#pragma once
// The seam between the batching renderer (portable) and the graphics API (a backend). The
// renderer turns a frame into one vertex array and a list of batches; the device uploads and
// draws them in order. OpenGL ES 2 / WebGL 1 serve it on the desktop and the web.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/media/Bitmap.h"
#include "platform/media/Color.h"
#include "platform/media/Material.h"
#include "platform/media/Renderer.h"
#include "platform/media/Sprite.h"

namespace twinless {

// One corner of a quad: screen position in pixels, texture coordinate, colour as bytes and the
// material. The material travels with the vertex, so sprites in different materials on one
// texture (a piece and its shadow) share a batch. For Shadow the colour is "_ShadowColor" with
// the tint's alpha folded in; otherwise it is the tint.
struct Vertex {
    float x, y, u, v;
    uint8_t r, g, b, a;
    uint8_t material;  // MaterialKind
    uint8_t padding[3];
};

// A pixel rectangle in frame coordinates (origin top left), whole pixels.
struct ScissorRect {
    int x = 0, y = 0, width = 0, height = 0;
    friend constexpr bool operator==(const ScissorRect&, const ScissorRect&) = default;
};

// Quads [firstQuad, firstQuad + quadCount) drawn with one texture and one scissor. Every quad is
// four vertices: top left, top right, bottom right, bottom left. What the batch's pixels need is
// known to the device, so it pays for no more: the materials present (one bit per MaterialKind)
// and whether every quad is opaque colour without a texture (drawn without blending).
struct DrawBatch {
    TextureId texture = 0;  // 0: the device's plain white texture
    std::optional<ScissorRect> scissor;
    uint32_t firstQuad = 0;
    uint32_t quadCount = 0;
    uint8_t materials = 0;
    bool opaque = false;
};
constexpr uint8_t MaterialBit(MaterialKind kind) {
    return uint8_t(1u << unsigned(kind));
}

struct FrameData {
    int width = 0;
    int height = 0;
    Color clear{};
    const std::vector<Vertex>* vertices = nullptr;
    const std::vector<DrawBatch>* batches = nullptr;
    // Where the frame is drawn anew over the one the buffer still holds: these disjoint
    // rectangles are cleared and the batches (each scissored inside one) drawn over them.
    // Nothing: the whole frame is cleared and drawn.
    const std::vector<ScissorRect>* redrawn = nullptr;
};

class IGpuDevice {
  public:
    virtual ~IGpuDevice() = default;
    virtual TextureId CreateTexture(int width, int height, const uint8_t* rgba,
                                    TextureFilter filter) = 0;
    // A texture of coverage alone, one byte a texel, a quarter of a colour texture's memory: it
    // samples as white with the byte as alpha, so it is tinted like any other (glyph pages).
    virtual TextureId CreateAlphaTexture(int width, int height, const uint8_t* alpha,
                                         TextureFilter filter) = 0;
    // Replaces a rectangle of a texture's texels (rows from the top), in the texture's own
    // layout: four bytes a texel, or one for an alpha texture.
    virtual void UpdateTexture(TextureId texture, int x, int y, int width, int height,
                               const uint8_t* texels) = 0;
    virtual void DestroyTexture(TextureId texture) = 0;
    virtual void Draw(const FrameData& frame) = 0;
    // The pixels of the frame drawn last, rows from the top (before the window presents it).
    virtual Bitmap ReadPixels(int width, int height) = 0;
};

}  // namespace twinless
