// The set selection menu in the game scene: opening it to its last button, frame by frame,
// rebuilding its whole list at once (as every save of the unlocks or the progress does), and
// switching between two sets (the new board, the repaint, the save, the frame after). Targets:
// the last button made within 0.45 s of game time with the default 0.05 s between buttons, and no
// frame over 4 ms of CPU while the buttons are made. Counters: max_frame_ms and median_frame_ms
// (thread CPU time of one frame), last_button_s (game time from the tap to the eighth button),
// paints_per_switch (how often the colour context repainted the scene for one switch).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <vector>

#include "flow/GameCoordinator.h"
#include "menus/CollectableSelectionMenu.h"
#include "menus/MenuManager.h"
#include "persistence/GameStateComponent.h"
#include "platform/core/Random.h"
#include "platform/ui/UiEngine.h"
#include "scenes/GameScene.h"
#include "theme/ColorContextManager.h"

namespace twinless {
namespace {

double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

struct GameScene {
    GameScene() {
        std::filesystem::remove_all(directory);
        storeLocation.dataDirectory = directory;
        engine.GetServices().Provide(storeLocation);
        Random::Seed(9);
        RegisterGameScene(engine.Scenes());
        engine.LoadSceneNow("Game");
        for (int i = 0; i < 5; ++i) engine.Frame(frame);
        menus = &engine.Require<MenuManager>();
        menus->CloseAllMenus();  // the first tutorial of a fresh installation
        for (int i = 0; i < 30; ++i) engine.Frame(frame);
    }
    ~GameScene() { std::filesystem::remove_all(directory); }

    static constexpr float frame = 1.0f / 60;
    std::filesystem::path directory =
        std::filesystem::temp_directory_path() / "twinless-bench-selection";
    StoreLocation storeLocation;
    UiEngine engine;
    MenuManager* menus = nullptr;
};

void SelectionOpening(benchmark::State& state) {
    GameScene scene;
    std::vector<double> frames;
    double lastButton = 0;
    for (auto _ : state) {
        double opened = scene.engine.GetTime().GameTime();
        scene.menus->ShowCollectableSelection();
        auto* menu = dynamic_cast<CollectableSelectionMenu*>(scene.menus->Peek());
        // Until the eighth button is there and the making has ended.
        for (int i = 0; i < 60 && (menu->Buttons().size() < 8 || menu->MakingButtons()); ++i) {
            double begin = ThreadCpuMs();
            scene.engine.Frame(GameScene::frame);
            frames.push_back(ThreadCpuMs() - begin);
            if (menu->Buttons().size() == 8 && lastButton == 0)
                lastButton = scene.engine.GetTime().GameTime() - opened;
        }
        state.PauseTiming();
        scene.menus->CloseAllMenus();
        for (int i = 0; i < 20; ++i) scene.engine.Frame(GameScene::frame);
        state.ResumeTiming();
    }
    std::sort(frames.begin(), frames.end());
    state.counters["max_frame_ms"] = frames.back();
    state.counters["median_frame_ms"] = frames[frames.size() / 2];
    state.counters["last_button_s"] = lastButton;
}
BENCHMARK(SelectionOpening)->Unit(benchmark::kMillisecond);

void SelectionRebuild(benchmark::State& state) {
    GameScene scene;
    scene.menus->ShowCollectableSelection();
    for (int i = 0; i < 60; ++i) scene.engine.Frame(GameScene::frame);
    auto* menu = dynamic_cast<CollectableSelectionMenu*>(scene.menus->Peek());
    std::vector<double> frames;
    for (auto _ : state) {
        double begin = ThreadCpuMs();
        menu->UpdateUnlockedCollectable(UnlockData());
        scene.engine.Frame(GameScene::frame);  // the old buttons go, the new ones start
        frames.push_back(ThreadCpuMs() - begin);
    }
    std::sort(frames.begin(), frames.end());
    state.counters["max_frame_ms"] = frames.back();
    state.counters["median_frame_ms"] = frames[frames.size() / 2];
}
BENCHMARK(SelectionRebuild)->Unit(benchmark::kMicrosecond);

// Counts the scene's repaints.
struct PaintCounter : IColoredByContext {
    int paints = 0;
    void DisplayColors(const ColorSettings&) override { ++paints; }
};

void SetSwitch(benchmark::State& state) {
    GameScene scene;
    GameCoordinator& coordinator = scene.engine.Require<GameCoordinator>();
    ColorContextManager& colors = scene.engine.Require<ColorContextManager>();
    PaintCounter counter;
    colors.Subscribe(counter);
    const int joined = counter.paints;
    std::vector<double> frames;
    int switches = 0;
    for (auto _ : state) {
        const CollectableType next =
            switches++ % 2 ? CollectableType::seashell : CollectableType::gem;
        double begin = ThreadCpuMs();
        coordinator.SelectCollectable(next);  // no score yet: at once
        scene.engine.Frame(GameScene::frame);
        frames.push_back(ThreadCpuMs() - begin);
    }
    std::sort(frames.begin(), frames.end());
    state.counters["median_frame_ms"] = frames[frames.size() / 2];
    state.counters["paints_per_switch"] = double(counter.paints - joined) / switches;
    colors.Unsubscribe(counter);
}
BENCHMARK(SetSwitch)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace twinless
