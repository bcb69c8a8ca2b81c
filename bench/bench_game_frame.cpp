// One frame of the game scene with the largest board of difficulty 60 (34 seashell pieces): the
// game is played to difficulty 60 with correct taps, then frames run with that board. Between
// timed stretches the timer hears a correct record, which gives its time back and restarts the
// hint interval without touching the board, so the board neither thins nor times out. The player
// is a returning one who has read every tutorial: a first tutorial would take the first taps.
// The board is played on a phone held upright and on a laptop's wide screen, where the HUD stands
// in a column beside the board.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "ReturningPlayer.h"
#include "app/runner/App.h"
#include "app/runner/HeadlessDriver.h"
#include "gameplay/BoardManager.h"
#include "gameplay/BoardTimer.h"

namespace twinless {
namespace {

void GameFrameAtDifficulty60(benchmark::State& state, const char* screen) {
    const std::filesystem::path data = ReturningPlayerData("twinless-bench-game");
    AppOptions options;
    options.scene = "Game";
    options.dataDir = data.string();
    options.seed = 60;
    App app(options);
    HeadlessDriver driver(app);
    driver.Execute(std::string("screen ") + screen);
    driver.Execute("scene Game");
    driver.Execute("wait 1.6");
    for (int i = 0; i < 60; ++i) driver.Execute("tap-unique");
    BoardManager& manager = app.GetEngine().Require<BoardManager>();
    BoardTimer& timer = app.GetEngine().Require<BoardTimer>();
    if (manager.PlayState().difficulty != 60)
        state.SkipWithError("the game did not reach difficulty 60");
    GamePlayState keepGoing = manager.PlayState();
    int frames = 0;
    for (auto _ : state) {
        app.Frame(HeadlessDriver::FrameSeconds);
        if (++frames % 120 == 0) {
            state.PauseTiming();
            timer.StateUpdated(keepGoing);
            state.ResumeTiming();
        }
    }
    state.counters["pieces"] = double(manager.CurrentBoard()->CollectableStates().size());
    std::filesystem::remove_all(data);
}
BENCHMARK_CAPTURE(GameFrameAtDifficulty60, Portrait, "1080 1920")
    ->Iterations(10000)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(GameFrameAtDifficulty60, Landscape, "1920 1080")
    ->Iterations(10000)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace twinless
