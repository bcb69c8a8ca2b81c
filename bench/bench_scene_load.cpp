// Loading each scene: from the request to the end of its first frame (the frame that loads it,
// then the frame that starts, lays out and draws it), on the null renderer. The store and the
// audio manager live already, as they do after the first scene.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "ReturningPlayer.h"
#include "app/runner/App.h"
#include "app/runner/HeadlessDriver.h"

namespace twinless {
namespace {

void SceneLoad(benchmark::State& state, const char* scene) {
    const std::filesystem::path data = ReturningPlayerData("twinless-bench-scenes");
    AppOptions options;
    options.dataDir = data.string();
    options.seed = 3;
    App app(options);
    HeadlessDriver driver(app);
    driver.Execute("frames 2");
    for (auto _ : state) {
        app.GetEngine().LoadScene(scene);
        app.Frame(HeadlessDriver::FrameSeconds);
        app.Frame(HeadlessDriver::FrameSeconds);
    }
    std::filesystem::remove_all(data);
}
BENCHMARK_CAPTURE(SceneLoad, MainMenu, "MainMenu")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(SceneLoad, Game, "Game")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(SceneLoad, Collection, "Collection")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(SceneLoad, Credits, "Credits")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace twinless
