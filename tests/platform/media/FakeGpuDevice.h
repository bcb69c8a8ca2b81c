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
        std::vector<uint8_t> rgba;
    };

    TextureId CreateTexture(int width, int height, const uint8_t* rgba,
                            TextureFilter filter) override {
        const TextureId id = nextId++;
        textures[id] = {width, height, filter,
                        std::vector<uint8_t>(rgba, rgba + size_t(width) * size_t(height) * 4)};
        return id;
    }
    void UpdateTexture(TextureId texture, int x, int y, int width, int height,
                       const uint8_t* rgba) override {
        ++uploads;
        Texture& target = textures.at(texture);
        for (int row = 0; row < height; ++row)
            std::copy(rgba + size_t(row) * size_t(width) * 4,
                      rgba + size_t(row + 1) * size_t(width) * 4,
                      target.rgba.begin() +
                          long((size_t(y + row) * size_t(target.width) + size_t(x)) * 4));
    }
    void DestroyTexture(TextureId texture) override { textures.erase(texture); }
    void Draw(const FrameData& frame) override {
        ++frames;
        width = frame.width;
        height = frame.height;
        vertices = *frame.vertices;
        batches = *frame.batches;
    }
    Bitmap ReadPixels(int w, int h) override { return Bitmap::Blank(w, h); }

    std::map<TextureId, Texture> textures;
    std::vector<Vertex> vertices;
    std::vector<DrawBatch> batches;
    int uploads = 0, frames = 0, width = 0, height = 0;

  private:
    TextureId nextId = 1;
};

}  // namespace twinless::testing
