// Desktop media backend: opens the window, GL device, renderer, atlas and audio in the right
// order and reports what is missing.
//
// Features:
//  [x] the window and a GL ES 2 device, or a reason why not (no display, no EGL)
//  [x] the font and the atlas pages are read and decoded on a second thread meanwhile
//  [x] the Comfortaa font and the packed atlas from the game's assets folder (the one the app
//      reads its texts from); either missing is a warning, not a failure
//  [x] the OpenAL audio device (silent without one)
#include "platform/backends/sdl/DesktopMedia.h"

#include <future>
#include <optional>

#include "platform/backends/gles/GlesGpuDevice.h"
#include "platform/core/Log.h"
#include "platform/io/InstalledAssets.h"

namespace twinless {

namespace {
// What can be read before the window exists.
struct ReadAssets {
    std::unique_ptr<Font> font;
    std::string fontError;
    std::optional<AtlasFiles> atlas;
    std::string atlasError;
};

ReadAssets Read(const std::string& assets) {
    ReadAssets read;
    read.font = Font::Load(assets + "/" + DesktopMedia::kFontFile, &read.fontError);
    read.atlas = SpriteAtlas::Read(assets + "/atlas", &read.atlasError);
    return read;
}
}  // namespace

std::unique_ptr<DesktopMedia> DesktopMedia::Open(const DesktopMediaOptions& options, std::string* error) {
    const std::string assets = options.assetDirectory.empty() ? DefaultAssetsDirectory() : options.assetDirectory;
    // Decoding the atlas takes about as long as opening the window and its context: both at once.
    std::future<ReadAssets> reading = std::async(std::launch::async, Read, assets);
    std::unique_ptr<DesktopMedia> media(new DesktopMedia());
    media->window = SdlWindow::Open(options.window, error);
    std::unique_ptr<GlesGpuDevice> gpu;
    if (media->window) gpu = GlesGpuDevice::Create(error);
    ReadAssets read = reading.get();
    if (!gpu) return nullptr;
    media->gpu = std::move(gpu);

    if (!read.font) Log::Warning("Cannot load the font: " + read.fontError);
    media->renderer = std::make_unique<BatchRenderer>(*media->gpu, std::move(read.font));
    if (read.atlas) {
        media->atlas = SpriteAtlas::Upload(std::move(*read.atlas), *media->renderer);
    } else {
        Log::Warning("Cannot load the sprite atlas: " + read.atlasError);
    }
    media->audio = OpenAlAudioDevice::Open();
    return media;
}

DesktopMedia::~DesktopMedia() = default;

}  // namespace twinless
