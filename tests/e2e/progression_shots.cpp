// Screenshots of the progression's screens drawn by the real renderer in a window: the first page
// of the main-rules tutorial on a fresh installation, the set selection with sets for sale, the
// selection after a set was unlocked, and the tutorial list.
//   progression_shots OUTPUT_DIR [LANGUAGE]
// Prints "shots: N passed, N failed".
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>

#include "PixelChecks.h"
#include "app/runner/App.h"
#include "gameplay/SceneObjects.h"
#include "menus/CollectableSelectionMenu.h"
#include "menus/MenuManager.h"
#include "menus/TutorialMenu.h"
#include "persistence/GameState.h"
#include "platform/backends/sdl/DesktopMedia.h"
#include "progression/UnlockStore.h"

using namespace twinless;
using namespace twinless::e2e;

namespace {
double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: progression_shots OUTPUT_DIR [LANGUAGE]\n");
        return 2;
    }
    const std::string out = argv[1];
    const std::string language = argc == 3 ? argv[2] : "en";
    Tally tally;
    std::string error;
    auto media = DesktopMedia::Open({}, &error);
    tally.Check(media != nullptr, "window and renderer open: " + error);
    if (!media) return 1;

    AppOptions options;
    options.scene = "Game";
    options.dataDir = out + "/data-" + language;
    std::filesystem::remove_all(options.dataDir);
    options.seed = 4;
    options.atlas = &media->Atlas();
    options.language = language;
    App app(options);
    app.UseBackends(&media->Renderer(), &media->Audio());
    Engine& engine = app.GetEngine();
    engine.SetScreen(
        {float(media->Window().DrawableWidth()), float(media->Window().DrawableHeight())});
    auto run = [&](int frames) {
        Bitmap shot;
        for (int i = 0; i < frames; ++i) {
            app.Frame(1.0f / 60);
            shot = media->Renderer().Screenshot();
            media->Window().Present();
        }
        return shot;
    };
    auto save = [&](const std::string& name, const Bitmap& shot) {
        std::string path = out + "/" + name + "-" + language + ".png";
        tally.Check(SavePng(path, shot, &error), "wrote " + path + " " + error);
    };

    MenuManager& menus = engine.Require<MenuManager>();
    save("tutorial", run(130));  // after the start banner
    tally.Check(dynamic_cast<TutorialMenu*>(menus.Peek()) != nullptr,
                "a fresh installation shows the main rules");
    for (int page = 0; page < 10 && dynamic_cast<TutorialMenu*>(menus.Peek()); ++page) {
        dynamic_cast<TutorialMenu*>(menus.Peek())->NextPage();
        run(20);
    }
    UnlockStore(SceneStore(engine)).AddPoints(120);
    // The frames that make the selection's buttons, timed on this thread's CPU clock (the game
    // runs on one thread; the GPU's own work is not counted).
    menus.ShowCollectableSelection();
    auto* selection = dynamic_cast<CollectableSelectionMenu*>(menus.Peek());
    double slowest = 0;
    int made = 0;
    for (;
         made < 60 && selection && (selection->Buttons().size() < 8 || selection->MakingButtons());
         ++made) {
        double begin = ThreadCpuMs();
        app.Frame(1.0f / 60);
        slowest = std::max(slowest, ThreadCpuMs() - begin);
        media->Window().Present();
    }
    tally.Check(made <= 27, "the eight buttons are made within 0.45 s of game time: " +
                                std::to_string(made) + " frames");
    std::printf("figure: the slowest of those frames took %.2f ms of CPU\n", slowest);
    save("selection", run(20));
    tally.Check(selection && selection->Buttons().size() == 8, "the selection shows eight sets");
    if (selection) selection->UnlockCollectable(CollectableType::gem);
    save("selection-unlocked", run(10));
    menus.Close();
    run(20);
    menus.ShowTutorialListMenu();
    save("tutorial-list", run(60));
    std::printf("shots: %d passed, %d failed\n", tally.passed, tally.failed);
    return tally.failed == 0 ? 0 : 1;
}
