#include "app/runner/App.h"

#include "persistence/GameStateComponent.h"
#include "platform/core/Random.h"
#include "platform/io/InstalledAssets.h"
#include "platform/l10n/Localization.h"
#include "scenes/SceneCatalog.h"

namespace twinless {

App::App(AppOptions appOptions) : options(std::move(appOptions)) {
    if (options.seed) {
        Random::Seed(*options.seed);
    } else {
        Random::SeedFromEntropy();
    }
    if (options.assetsDir.empty()) options.assetsDir = DefaultAssetsDirectory();
    Localization::Current().Load(options.assetsDir + "/locale",
                                 options.language.empty() ? Localization::SystemLanguage() : options.language);
    storeLocation.dataDirectory = options.dataDir;
    storeLocation.backEnd = options.storeBackEnd;
    engine.GetServices().Provide(storeLocation);
    engine.SetRenderer(&nullRenderer);
    engine.SetAudio(&nullAudio);
    RegisterAllScenes(engine.Scenes());
    std::string scene = options.scene.empty() ? StartSceneName(engine.Scenes()) : options.scene;
    engine.LoadSceneNow(scene);
}

void App::UseBackends(IRenderer* renderer, IAudioDevice* audio) {
    engine.SetRenderer(renderer ? renderer : &nullRenderer);
    engine.SetAudio(audio ? audio : &nullAudio);
}

void App::Frame(float seconds) {
    if (beforeFrame) beforeFrame();
    engine.Frame(seconds);
}

}  // namespace twinless
