#pragma once
// Everything the desktop game sees, hears and draws with, opened together: the window and its
// OpenGL ES 2 device, the renderer with the game's font, the sprite atlas, the audio device.
#include <memory>
#include <string>

#include "platform/backends/sdl/SdlAudioDevice.h"
#include "platform/backends/sdl/SdlWindow.h"
#include "platform/media/BatchRenderer.h"
#include "platform/media/SpriteAtlas.h"

namespace twinless {

struct DesktopMediaOptions {
    WindowOptions window;
    std::string assetDirectory;  // holds fonts/ and atlas/; empty: DefaultAssetsDirectory()
    // The density the sprites are drawn at (SpriteAtlas::SetDensity).
    float spriteDensity = 1;
    // Paged: a page is read when its sprites are first drawn, and the runner pumps the atlas.
    // Otherwise every page is read at once (checks and tools, whose pictures must not wait for a
    // page).
    bool pagedSprites = false;
};

class DesktopMedia {
  public:
    static constexpr const char* kFontFile = "fonts/Comfortaa-Regular.ttf";

    // Fails (nothing, and a reason) only when there is no window or no usable GL context. A
    // missing font or atlas is logged as a warning and the game goes on without texts or
    // sprites; a missing audio device means silence (one warning).
    static std::unique_ptr<DesktopMedia> Open(const DesktopMediaOptions& options,
                                              std::string* error = nullptr);
    ~DesktopMedia();

    SdlWindow& Window() { return *window; }
    BatchRenderer& Renderer() { return *renderer; }
    const SpriteAtlas& Atlas() const { return atlas; }
    SpriteAtlas& Atlas() { return atlas; }
    SdlAudioDevice& Audio() { return *audio; }

  private:
    DesktopMedia() = default;
    // Declared in the order of their making; members go in reverse, so the renderer's textures
    // are released while the GL context still exists.
    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<IGpuDevice> gpu;
    std::unique_ptr<BatchRenderer> renderer;
    SpriteAtlas atlas;
    std::unique_ptr<SdlAudioDevice> audio;
};

}  // namespace twinless
