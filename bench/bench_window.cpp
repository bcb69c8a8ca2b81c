// Whole frames of the game in a real 540 x 960 window, the buffer swap included (a software
// rasteriser such as llvmpipe does its work there). Needs a display, e.g. Xvfb with
// SDL_VIDEO_X11_FORCE_EGL=1; skipped without one. CPU is the whole process's, so the
// rasteriser's threads count. Every run starts from a returning player's data. The rasteriser's
// thread count is chosen for the first window of the process (set LP_NUM_THREADS to compare).
//   WholeFrame/MainMenu, WholeFrame/Game (540 x 960), WholeFrame/Game1080x1920: one frame drawn
//     and presented per iteration, however alike the frames are; counters wall_ms and cpu_ms per
//     frame, and the last frame's overdraw (pixels its quads wrote per screen pixel, the clear
//     not counted) with the part of it that was blended.
//   PlayPaced: ten seconds of play as the window runs it (frames on demand, at most 60 a second)
//     with a correct tap every 0.5 s; counters cpu_percent (of one core), presented frames, and
//     drawn: the pixels a presented frame wrote per screen pixel, on average (where the window
//     keeps its last frame, a frame redraws only what changed).
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ReturningPlayer.h"
#include "app/runner/App.h"
#include "app/runner/HeadlessDriver.h"
#include "app/runner/Runner.h"
#include "platform/backends/sdl/DesktopMedia.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace twinless {
namespace {

using Clock = std::chrono::steady_clock;

double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The window, the game in it and a driver for taps, started in `scene` and settled.
struct WindowedGame {
    std::filesystem::path data = ReturningPlayerData("twinless-bench-window");
    std::unique_ptr<DesktopMedia> media;
    std::unique_ptr<App> app;
    std::unique_ptr<HeadlessDriver> driver;
    std::vector<PlatformEvent> events;

    WindowedGame(const std::string& scene, std::string* error, int width = 540, int height = 960) {
        Log::SetEcho(false);
        DesktopMediaOptions options;
        options.window.width = width;
        options.window.height = height;
        options.window.vsync = false;  // Xvfb has no vertical sync; the paced run sleeps instead
        // The sprites at the density the game draws this window at, every page at once.
        options.spriteDensity = SpriteDensity({float(width), float(height)});
        media = DesktopMedia::Open(options, error);
        if (!media) return;
        AppOptions appOptions;
        appOptions.atlas = &media->Atlas();
        appOptions.scene = scene;
        appOptions.dataDir = data.string();
        appOptions.seed = 7;
        app = std::make_unique<App>(appOptions);
        app->UseBackends(&media->Renderer(), &media->Audio());
        Engine& engine = app->GetEngine();
        engine.SetScreen(
            {float(media->Window().DrawableWidth()), float(media->Window().DrawableHeight())});
        driver = std::make_unique<HeadlessDriver>(*app);
        driver->Execute("wait 2");  // past the start effect: the board is in play
    }
    ~WindowedGame() {
        driver.reset();
        app.reset();
        media.reset();
        std::filesystem::remove_all(data);
    }
    void Present() {
        events.clear();
        media->Window().PollEvents(events);
        media->Window().Present();
    }
};

void WholeFrame(benchmark::State& state, const char* scene, int width, int height) {
    std::string error;
    WindowedGame game(scene, &error, width, height);
    if (!game.media) {
        state.SkipWithError(("no window: " + error).c_str());
        return;
    }
    const double cpuStart = ProcessCpuSeconds();
    const auto wallStart = Clock::now();
    int64_t frames = 0;
    for (auto _ : state) {
        game.app->Frame(HeadlessDriver::FrameSeconds);
        game.Present();
        ++frames;
    }
    state.counters["wall_ms"] = SecondsSince(wallStart) * 1000 / double(frames);
    state.counters["cpu_ms"] = (ProcessCpuSeconds() - cpuStart) * 1000 / double(frames);
    // Pixels the last frame's quads wrote per screen pixel, and those blended.
    const FrameFill fill = game.media->Renderer().LastFrameFill();
    state.counters["overdraw"] = fill.Overdraw();
    state.counters["blended"] = fill.BlendedOverdraw();
}
BENCHMARK_CAPTURE(WholeFrame, MainMenu, "MainMenu", 540, 960)
    ->Iterations(300)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseRealTime();
BENCHMARK_CAPTURE(WholeFrame, Game, "Game", 540, 960)
    ->Iterations(300)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseRealTime();
BENCHMARK_CAPTURE(WholeFrame, Game1080x1920, "Game", 1080, 1920)
    ->Iterations(200)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseRealTime();

void PlayPaced(benchmark::State& state) {
    std::string error;
    WindowedGame game("Game", &error);
    if (!game.media) {
        state.SkipWithError(("no window: " + error).c_str());
        return;
    }
    Engine& engine = game.app->GetEngine();
    BatchRenderer& renderer = game.media->Renderer();
    renderer.SetSkipUnchangedFrames(true);
    renderer.SetKeepsLastFrame(game.media->Window().KeepsLastFrame());
    for (auto _ : state) {
        const double cpuStart = ProcessCpuSeconds();
        const auto start = Clock::now();
        auto nextTap = start + std::chrono::milliseconds(500);
        auto last = start;
        int presented = 0;
        double drawn = 0;
        while (Clock::now() - start < std::chrono::seconds(10)) {
            const auto untilTap = std::chrono::duration<double>(nextTap - Clock::now()).count();
            const double wait = std::min(engine.NextChangeIn(), std::max(0.0, untilTap));
            game.media->Window().WaitForEvent(wait);
            const auto now = Clock::now();
            if (now >= nextTap) {
                game.driver->Execute("tap-unique");  // one frame, with the tap in it
                nextTap += std::chrono::milliseconds(500);
            } else {
                const float elapsed = std::chrono::duration<float>(now - last).count();
                game.app->Frame(std::min(Engine::LongestStepAfter(wait), elapsed));
            }
            last = now;
            if (renderer.LastFrameDrawn()) {
                game.Present();
                ++presented;
                drawn += renderer.LastDrawnFill().Overdraw();
            }
            std::this_thread::sleep_until(now + std::chrono::microseconds(16667));
        }
        state.counters["cpu_percent"] =
            (ProcessCpuSeconds() - cpuStart) / SecondsSince(start) * 100;
        state.counters["presented"] = presented;
        state.counters["drawn"] = presented > 0 ? drawn / presented : 0;
    }
}
BENCHMARK(PlayPaced)->Iterations(1)->Repetitions(3)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
}  // namespace twinless
