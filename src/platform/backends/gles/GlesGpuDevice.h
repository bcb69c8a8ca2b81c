#pragma once
// The GPU device on OpenGL ES 2 / WebGL 1. Needs a current context (made by the window) for
// its whole life.
#include <memory>

#include "platform/media/GpuDevice.h"

namespace twinless {

class GlesGpuDevice : public IGpuDevice {
  public:
    // Compiles the shaders; nothing (and a reason) when the context cannot run them.
    static std::unique_ptr<GlesGpuDevice> Create(std::string* error = nullptr);
    ~GlesGpuDevice() override;

    TextureId CreateTexture(int width, int height, const uint8_t* rgba,
                            TextureFilter filter) override;
    TextureId CreateAlphaTexture(int width, int height, const uint8_t* alpha,
                                 TextureFilter filter) override;
    void UpdateTexture(TextureId texture, int x, int y, int width, int height,
                       const uint8_t* texels) override;
    void DestroyTexture(TextureId texture) override;
    void Draw(const FrameData& frame) override;
    Bitmap ReadPixels(int width, int height) override;

    struct State;

  private:
    explicit GlesGpuDevice(std::unique_ptr<State> state);
    std::unique_ptr<State> state;
};

}  // namespace twinless
