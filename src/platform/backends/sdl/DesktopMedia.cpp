// Desktop media backend: opens the window, GL device, renderer, atlas and audio in the right
// order and reports what is missing.
//
// Features:
//  [x] the window and a GL ES 2 device, or a reason why not (no display, no EGL)
//  [x] the Comfortaa font and the packed atlas from the build's assets ($TWINLESS_ASSET_DIR
//      overrides); either missing is a warning, not a failure
//  [x] the OpenAL audio device (silent without one)
#include "platform/backends/sdl/DesktopMedia.h"

#include <cstdlib>

#include "platform/backends/gles/GlesGpuDevice.h"
#include "platform/core/Log.h"

namespace twinless {

std::string DefaultAssetDirectory() {
    if (const char* fromEnvironment = std::getenv("TWINLESS_ASSET_DIR"); fromEnvironment && *fromEnvironment)
        return fromEnvironment;
    return TWINLESS_BUILD_ASSET_DIR;
}

std::unique_ptr<DesktopMedia> DesktopMedia::Open(const DesktopMediaOptions& options, std::string* error) {
    std::unique_ptr<DesktopMedia> media(new DesktopMedia());
    media->window = SdlWindow::Open(options.window, error);
    if (!media->window) return nullptr;
    auto gpu = GlesGpuDevice::Create(error);
    if (!gpu) return nullptr;
    media->gpu = std::move(gpu);

    const std::string assets = options.assetDirectory.empty() ? DefaultAssetDirectory() : options.assetDirectory;
    std::string reason;
    auto font = Font::Load(assets + "/" + kFontFile, &reason);
    if (!font) Log::Warning("Cannot load the font: " + reason);
    media->renderer = std::make_unique<BatchRenderer>(*media->gpu, std::move(font));
    auto atlas = SpriteAtlas::Load(assets + "/atlas", *media->renderer, &reason);
    if (atlas) {
        media->atlas = std::move(*atlas);
    } else {
        Log::Warning("Cannot load the sprite atlas: " + reason);
    }
    media->audio = OpenAlAudioDevice::Open();
    return media;
}

DesktopMedia::~DesktopMedia() = default;

}  // namespace twinless
