/*
 * Stands in for a GPU in tests by keeping plain copies of textures and frame data in public
 * fields. Textures live in a map from creation until they are destroyed, so an empty map means
 * none is left; each draw replaces the previous frame's data.
 */
#pragma once
// A GPU device that keeps what it was given: textures by id, uploads, and the last frame's
// vertices and batches.
#include <map>
#include <vector>

#include "platform/media/GpuDevice.h"

namespace twinless::testing {

class FakeGpuDevice : public IGpuDevice {
  public:
    struct Texture {
        int width, height;
        TextureFilter filter;
        size_t bytesPerTexel;  // 4: colour, 1: alpha alone
        std::vector<uint8_t> texels;
    };

    TextureId CreateTexture(int width, int height, const uint8_t* rgba,
                            TextureFilter filter) override {
        return Make(width, height, rgba, filter, 4);
    }
    TextureId CreateAlphaTexture(int width, int height, const uint8_t* alpha,
                                 TextureFilter filter) override {
        return Make(width, height, alpha, filter, 1);
    }
    void UpdateTexture(TextureId texture, int x, int y, int width, int height,
                       const uint8_t* texels) override {
        // Counts partial updates only; creating a texture does not add to it.
        ++uploads;
        Texture& target = textures.at(texture);
        const size_t row = size_t(width) * target.bytesPerTexel;
        // Source rows are packed, while target rows are as wide as the texture. At x 3, y 1 in a
        // colour texture 8 wide, copying starts at byte (8 + 3) * 4 = 44. The rectangle must lie
        // inside the texture.
        for (int r = 0; r < height; ++r)
            std::copy(
                texels + size_t(r) * row, texels + size_t(r + 1) * row,
                target.texels.begin() + long((size_t(y + r) * size_t(target.width) + size_t(x)) *
                                             target.bytesPerTexel));
    }
    void DestroyTexture(TextureId texture) override { textures.erase(texture); }
    void Draw(const FrameData& frame) override {
        ++frames;
        width = frame.width;
        height = frame.height;
        // Copied, so tests can read them after the renderer has reused its own lists.
        vertices = *frame.vertices;
        batches = *frame.batches;
        redrawn = frame.redrawn ? *frame.redrawn : std::vector<ScissorRect>{};
    }
    Bitmap ReadPixels(int w, int h) override { return Bitmap::Blank(w, h); }

    std::map<TextureId, Texture> textures;
    std::vector<Vertex> vertices;
    std::vector<DrawBatch> batches;
    std::vector<ScissorRect> redrawn;  // empty: the last frame was drawn whole
    int uploads = 0, frames = 0, width = 0, height = 0;

  private:
    TextureId Make(int width, int height, const uint8_t* texels, TextureFilter filter,
                   size_t bytesPerTexel) {
        // Ids are not reused, so one kept from a destroyed texture finds nothing.
        const TextureId id = nextId++;
        textures[id] = {
            width, height, filter, bytesPerTexel,
            std::vector<uint8_t>(texels, texels + size_t(width) * size_t(height) * bytesPerTexel)};
        return id;
    }
    TextureId nextId = 1;
};

}  // namespace twinless::testing
