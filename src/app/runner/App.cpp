#include "app/runner/App.h"

#include <cstdlib>

#include "persistence/GameStateComponent.h"
#include "platform/core/Random.h"
#include "platform/io/InstalledAssets.h"
#include "platform/l10n/Localization.h"
#include "scenes/SceneCatalog.h"

namespace twinless {

std::string App::DefaultAssetsDir() {
    if (const char* dir = std::getenv("TWINLESS_ASSETS_DIR"); dir && *dir) return dir;
    if (auto installed = InstalledAssetDirectory()) return installed->string();
#ifdef TWINLESS_ASSETS_DIR
    return TWINLESS_ASSETS_DIR;
#else
    return "assets";
#endif
}

App::App(AppOptions appOptions) : options(std::move(appOptions)) {
    if (options.seed) {
        Random::Seed(*options.seed);
    } else {
        Random::SeedFromEntropy();
    }
    if (options.assetsDir.empty()) options.assetsDir = DefaultAssetsDir();
    Localization::Current().Load(options.assetsDir + "/locale",
                                 options.language.empty() ? Localization::SystemLanguage() : options.language);
    if (!options.dataDir.empty()) GameStateComponent::SetDataDirectory(options.dataDir);
    engine.SetRenderer(&nullRenderer);
    engine.SetAudio(&audioRecorder);
    RegisterAllScenes(engine.Scenes());
    std::string scene = options.scene.empty() ? StartSceneName(engine.Scenes()) : options.scene;
    engine.LoadSceneNow(scene);
}

void App::UseBackends(IRenderer* renderer, IAudioDevice* audio) {
    engine.SetRenderer(renderer ? renderer : &nullRenderer);
    audioRecorder.Use(audio ? *audio : nullAudio);
}

void App::Frame(float seconds) {
    if (beforeFrame) beforeFrame();
    engine.Frame(seconds);
}

}  // namespace twinless
