// Desktop media backend: opens the window, GL device, renderer, atlas and audio in the right
// order and reports what is missing.
//
// Features:
//  [x] the window and a GL ES 2 device, or a reason why not (no display, no EGL)
//  [x] the font and the atlas pages are read and decoded on other threads meanwhile (paged: the
//      pages of the first screen)
//  [x] the Comfortaa font and the packed atlas from the game's assets folder (the one the app
//      reads its texts from); either missing is a warning, not a failure
//  [x] the audio device: the game's mixer on SDL's output (silent without one)
//  [x] a software rasteriser's thread count sized to the window, unless the player chose one
#include "platform/backends/sdl/DesktopMedia.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <future>
#include <optional>
#include <string>

#include "platform/backends/gles/GlesGpuDevice.h"
#include "platform/backends/sdl/AtlasPageReader.h"
#include "platform/core/Log.h"
#include "platform/io/InstalledAssets.h"
#include "platform/media/MediaFile.h"

namespace twinless {

namespace {
// What can be read before the window exists.
struct ReadAssets {
    std::unique_ptr<Font> font;
    std::string fontError;
    std::optional<AtlasFiles> atlas;   // every page decoded
    std::optional<SpriteAtlas> paged;  // its first screen's pages on their way
    std::string atlasError;
};

// Mesa's software rasteriser (llvmpipe) starts a thread per core by default; other drivers ignore
// LP_NUM_THREADS. On a frame as small as the game's, the threads cost more than they save: in a
// 540 x 960 window one thread draws a frame in the same 3.6 ms as sixteen for two thirds of the
// CPU; at 1080 x 1920 three threads keep a frame near 10 ms. One thread per million pixels,
// at most four; a value the player set stands.
void SizeSoftwareRasteriser(const WindowOptions& window) {
    if (std::getenv("LP_NUM_THREADS")) return;
    const double pixels = double(std::max(window.width, 1)) * double(std::max(window.height, 1));
    const int threads = std::clamp(int(std::ceil(pixels / 1e6)), 1, 4);
    setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 0);
}

// The game takes no typed text, yet opening the window opens X's input method, and Xlib then reads
// the locale's whole compose table a character at a time: some 20 ms of CPU before the first
// frame. While the window opens the table is an empty one; a table the player named stands, and
// programs the game starts later (the browser for a link) get the player's own.
class EmptyComposeTable {
  public:
    EmptyComposeTable()
        : set(!std::getenv("XCOMPOSEFILE") && setenv("XCOMPOSEFILE", "/dev/null", 0) == 0) {}
    ~EmptyComposeTable() {
        if (set) unsetenv("XCOMPOSEFILE");
    }
    EmptyComposeTable(const EmptyComposeTable&) = delete;
    EmptyComposeTable& operator=(const EmptyComposeTable&) = delete;

  private:
    bool set;
};

ReadAssets Read(const std::string& assets, bool paged, float density) {
    ReadAssets read;
    if (paged) {
        // The index alone: a page is read when its sprites are first drawn. Every screen shows
        // the interface's sprites, so their pages are decoded at once, while the window opens.
        const std::string path = assets + "/atlas/" + SpriteAtlas::kIndexFile;
        std::string reason;
        if (const auto text = ReadMediaFile(path, &reason)) {
            if (auto index = ParseAtlasIndex(*text, &reason)) {
                AtlasIndex pages = *index;
                read.paged.emplace(std::move(*index), std::make_unique<AtlasPageReader>(
                                                          assets + "/atlas", std::move(pages)));
                read.paged->SetDensity(density);
                read.paged->Prefetch("menu");
                read.paged->Prefetch("ui");
            }
        }
        if (!read.paged) read.atlasError = path + ": " + reason;
    } else {
        read.atlas = SpriteAtlas::Read(assets + "/atlas", &read.atlasError, density);
    }
    read.font = Font::Load(assets + "/" + DesktopMedia::kFontFile, &read.fontError);
    return read;
}
}  // namespace

std::unique_ptr<DesktopMedia> DesktopMedia::Open(const DesktopMediaOptions& options,
                                                 std::string* error) {
    const std::string assets =
        options.assetDirectory.empty() ? DefaultAssetsDirectory() : options.assetDirectory;
    // Decoding the atlas takes about as long as opening the window and its context: both at once.
    std::future<ReadAssets> reading =
        std::async(std::launch::async, Read, assets, options.pagedSprites, options.spriteDensity);
    std::unique_ptr<DesktopMedia> media(new DesktopMedia());
    SizeSoftwareRasteriser(options.window);
    {
        EmptyComposeTable composing;
        media->window = SdlWindow::Open(options.window, error);
    }
    std::unique_ptr<GlesGpuDevice> gpu;
    if (media->window) gpu = GlesGpuDevice::Create(error);
    ReadAssets read = reading.get();
    if (!gpu) return nullptr;
    media->gpu = std::move(gpu);

    if (!read.font) Log::Warning("Cannot load the font: " + read.fontError);
    media->renderer = std::make_unique<BatchRenderer>(*media->gpu, std::move(read.font));
    if (read.paged) {
        media->atlas = std::move(*read.paged);
        media->atlas.Attach(*media->renderer);
    } else if (read.atlas) {
        media->atlas = SpriteAtlas::Upload(std::move(*read.atlas), *media->renderer);
    } else {
        Log::Warning("Cannot load the sprite atlas: " + read.atlasError);
    }
    media->audio = SdlAudioDevice::Open();
    return media;
}

DesktopMedia::~DesktopMedia() = default;

}  // namespace twinless
