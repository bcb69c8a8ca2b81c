// A window that keeps its last frame redraws only what changed: this plays the main menu (its
// drifting pieces, a touch) and a game (correct and wrong taps, new boards, the pause menu, the
// clock running out, the results) in a real window, and after every frame drawn in part draws
// the same frame again whole: the two must be the same, pixel for pixel. A stale pixel left by
// a partial redraw shows up as a difference.
//   redraw_check OUT_DIR
// Prints one line per check and "redraw: N passed, N failed".
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../../bench/ReturningPlayer.h"
#include "PixelChecks.h"
#include "app/runner/App.h"
#include "app/runner/HeadlessDriver.h"
#include "app/runner/Runner.h"
#include "platform/backends/sdl/DesktopMedia.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/media/MediaFile.h"

using namespace twinless;
using namespace twinless::e2e;

namespace {

struct Comparison {
    int partialFrames = 0, wholeFrames = 0, framesDiffering = 0;
    std::string firstDifference;
};

// The pixels that differ and the box around them, with one of them described.
struct Difference {
    int pixels = 0;
    int left = 0, top = 0, right = -1, bottom = -1;
    std::string sample;
};

Difference Compare(const Bitmap& a, const Bitmap& b) {
    Difference d;
    if (a.width != b.width || a.height != b.height) {
        d.pixels = a.width * a.height;
        return d;
    }
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            const Rgb p = At(a, x, y), q = At(b, x, y);
            if (p.r == q.r && p.g == q.g && p.b == q.b) continue;
            if (d.pixels++ == 0) {
                d.left = d.right = x;
                d.top = d.bottom = y;
                d.sample = "(" + std::to_string(x) + "," + std::to_string(y) + ") " + Describe(p) +
                           " against " + Describe(q);
            }
            d.left = std::min(d.left, x);
            d.right = std::max(d.right, x);
            d.bottom = y;
        }
    return d;
}

// Runs `commands` in `scene`, comparing each partly redrawn frame with the same frame drawn
// whole; the first differing pair is written to OUT_DIR.
Comparison Play(DesktopMedia& media, const std::string& scene,
                const std::vector<std::string>& commands, const std::filesystem::path& out,
                const std::filesystem::path& data) {
    BatchRenderer& renderer = media.Renderer();
    renderer.SetSkipUnchangedFrames(true);
    renderer.SetKeepsLastFrame(true);
    renderer.Invalidate();
    AppOptions options;
    options.atlas = &media.Atlas();
    options.scene = scene;
    options.dataDir = data.string();
    options.seed = 11;
    App app(options);
    app.UseBackends(&renderer, &media.Audio());
    app.GetEngine().SetScreen(
        {float(media.Window().DrawableWidth()), float(media.Window().DrawableHeight())});
    Comparison result;
    int frame = 0;
    auto checkLastFrame = [&] {
        ++frame;
        if (!renderer.LastFrameDrawn()) return;
        if (renderer.LastRedrawn().empty()) {
            ++result.wholeFrames;
        } else {
            ++result.partialFrames;
            const Bitmap partial = renderer.Screenshot();
            renderer.RedrawLastFrameWhole();
            const Bitmap whole = renderer.Screenshot();
            if (const Difference d = Compare(partial, whole); d.pixels > 0) {
                if (result.framesDiffering++ == 0) {
                    std::string rects;
                    for (const ScissorRect& r : renderer.LastRedrawn())
                        rects += " " + std::to_string(r.x) + "," + std::to_string(r.y) + " " +
                                 std::to_string(r.width) + "x" + std::to_string(r.height);
                    result.firstDifference =
                        scene + " frame " + std::to_string(frame) + ": " +
                        std::to_string(d.pixels) + " pixels in " + std::to_string(d.left) + "," +
                        std::to_string(d.top) + " to " + std::to_string(d.right) + "," +
                        std::to_string(d.bottom) + ", e.g. " + d.sample + "; redrawn" + rects;
                    std::string failure;
                    SavePng((out / (scene + "-partial.png")).string(), partial, &failure);
                    SavePng((out / (scene + "-whole.png")).string(), whole, &failure);
                }
            }
        }
        media.Window().Present();
    };
    app.SetBeforeFrame(checkLastFrame);
    HeadlessDriver driver(app);
    for (const std::string& command : commands) {
        const std::string answer = driver.Execute(command);
        if (answer.find("\"error\"") != std::string::npos)
            std::printf("note %s: %s -> %s\n", scene.c_str(), command.c_str(), answer.c_str());
    }
    checkLastFrame();
    app.SetBeforeFrame(nullptr);
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: redraw_check OUT_DIR\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    Log::SetEcho(false);
    // Mesa's software rasteriser draws a tile of simple quads on an 8-bit path and any other tile
    // in floating point, choosing by everything the tile holds, so two whole draws of the same
    // quads can differ by a level where a gradient rounds. With the 8-bit path off the
    // comparison is exact; other drivers ignore the setting.
    setenv("LP_PERF", "no_rast_linear", 0);
    Tally tally;
    DesktopMediaOptions options;
    options.window.vsync = false;
    options.spriteDensity = SpriteDensity({540, 960});
    std::string error;
    auto media = DesktopMedia::Open(options, &error);
    if (!media) {
        tally.Check(false, "the window opens: " + error);
        std::printf("redraw: %d passed, %d failed\n", tally.passed, tally.failed);
        return 1;
    }
    tally.Check(media->Window().KeepsLastFrame(),
                "the window's buffer is kept across swaps (EGL_BUFFER_PRESERVED)");

    const std::filesystem::path data = ReturningPlayerData("twinless-redraw-check");
    const std::vector<std::pair<std::string, std::vector<std::string>>> plays = {
        {"MainMenu", {"wait 3", "tap-at Canvas 0.2 0.75", "wait 1.5"}},
        {"Game", {"wait 2",   "tap-unique", "wait 0.4",   "tap-unique", "wait 0.25",
                  "tap-twin", "wait 0.5",   "tap-unique", "wait 0.1",   "tap-unique",
                  "wait 0.6", "back",       "wait 0.6",   "back",       "wait 0.5",
                  "tap-twin", "wait 0.3",   "tap-twin",   "wait 25",    "wait 2"}},
    };
    for (const auto& [scene, commands] : plays) {
        const Comparison result = Play(*media, scene, commands, out, data);
        tally.Check(result.partialFrames >= 20 && result.wholeFrames >= 1,
                    scene + ": " + std::to_string(result.partialFrames) +
                        " frames redrawn in part and " + std::to_string(result.wholeFrames) +
                        " whole");
        tally.Check(result.framesDiffering == 0,
                    scene + ": every frame redrawn in part equals it drawn whole" +
                        (result.firstDifference.empty()
                             ? std::string()
                             : " (" + std::to_string(result.framesDiffering) + " differ, first " +
                                   result.firstDifference + ")"));
    }
    std::printf("redraw: %d passed, %d failed\n", tally.passed, tally.failed);
    return tally.failed == 0 ? 0 : 1;
}
