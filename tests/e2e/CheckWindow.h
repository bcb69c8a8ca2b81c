#pragma once
// What the check programs that play the game in a real window share: the window at a screen's
// sprite density, its events dropped (the commands are the only input), the frame read whole, and
// the saved documents they start from.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "PixelChecks.h"
#include "app/runner/App.h"
#include "app/runner/Runner.h"
#include "platform/backends/sdl/DesktopMedia.h"
#include "platform/ui/UiEngine.h"

namespace twinless::e2e {

// A window of WIDTH x HEIGHT pixels, unpaced, with the sprites at the density the game draws that
// screen at; nothing (and `error` says why) when it cannot open.
inline std::unique_ptr<DesktopMedia> OpenCheckWindow(int width, int height, std::string* error) {
    DesktopMediaOptions options;
    options.window.width = width;
    options.window.height = height;
    options.window.vsync = false;
    options.spriteDensity = SpriteDensity({float(width), float(height)});
    return DesktopMedia::Open(options, error);
}

// The app draws and plays through the window's renderer and audio; the window's own events are
// read and dropped before every frame.
inline void PlayInWindow(App& app, DesktopMedia& media) {
    app.UseBackends(&media.Renderer(), &media.Audio());
    app.SetBeforeFrame([&media] {
        std::vector<PlatformEvent> ignored;
        media.Window().PollEvents(ignored);
    });
}

// The frame as it was drawn last, drawn again whole (the frames before may have been clipped).
inline Bitmap WholeFrame(App& app, BatchRenderer& renderer) {
    Ui(app.GetEngine()).Draw(renderer);
    return renderer.Screenshot();
}

// Writes a saved document (its JSON) to PATH through the CLI, as a check's starting data.
inline void WriteDocument(Tally& tally, const std::string& cli, const std::string& path,
                          const std::string& json) {
    const std::string command = "'" + cli + "' save write '" + path + "' >/dev/null";
    FILE* pipe = popen(command.c_str(), "w");
    if (!pipe) return;
    std::fputs(json.c_str(), pipe);
    tally.Check(pclose(pipe) == 0, "wrote " + path);
}

}  // namespace twinless::e2e
