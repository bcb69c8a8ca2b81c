/*
 * Builds a ready-to-run game from its options and steps it one frame at a time. The constructor
 * settles the random source, texts and services first and loads the opening scene last, with a
 * null renderer in place. A window runner can then swap in real devices through UseBackends before
 * it calls Frame in its loop.
 */
#include "app/runner/App.h"

#include <algorithm>
#include <filesystem>

#include "persistence/GameStateComponent.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/io/InstalledAssets.h"
#include "platform/l10n/Localization.h"
#include "scenes/SceneCatalog.h"

namespace twinless {

std::vector<std::string> App::Languages(const std::string& assetsDir) {
    std::vector<std::string> languages;
    std::error_code ignored;
    // A missing locale folder ends the loop at once through the error code, so the list comes back
    // empty.
    for (const auto& entry : std::filesystem::directory_iterator(assetsDir + "/locale", ignored)) {
        if (entry.path().extension() == ".json") languages.push_back(entry.path().stem().string());
    }
    // Directory order is unspecified; sorting keeps the list the same from run to run.
    std::sort(languages.begin(), languages.end());
    return languages;
}

App::App(AppOptions appOptions) : options(std::move(appOptions)) {
    // Tests whether a seed was given, not its value: --seed 0 is still a repeatable run.
    if (options.seed) {
        Random::Seed(*options.seed);
    } else {
        Random::SeedFromEntropy();
    }
    if (options.assetsDir.empty()) options.assetsDir = DefaultAssetsDirectory();
    // The texts of every language are read at once, so that the options switch between them.
    // A system language the game has no texts in is no fault of the player's: English, quietly.
    texts.LoadAll(options.assetsDir + "/locale", "en");
    textOptions = std::make_unique<TextOptions>(texts, Localization::SystemLanguages());
    textOptions->Choose({options.language, options.largerText});
    textOptions->HoldForThisRun(!options.language.empty(), options.largerText);
    // A language named in the options skips this notice, as it did not come from the system.
    if (options.language.empty()) {
        const std::vector<std::string> system = Localization::SystemLanguages();
        if (!system.empty() && textOptions->Language() != system.front())
            Log::Message(Log::Format("No texts in the system's language {0}; the game speaks {1}",
                                     system.front(), textOptions->Language()));
    }
    engine.GetServices().Provide(texts);
    engine.GetServices().Provide(*textOptions);
    // The scenes take their sprites as they build their templates: the atlas comes first.
    if (options.atlas) sprites.UseAtlas(*options.atlas);
    engine.GetServices().Provide(sprites);
    storeLocation.dataDirectory = options.dataDir;
    storeLocation.backEnd = options.storeBackEnd;
    storeLocation.saveServerHttp = options.saveServerHttp;
    storeLocation.saveServerAddress = options.saveServerAddress;
    storeLocation.claimFolder = options.claimDataFolder;
    engine.GetServices().Provide(storeLocation);
    engine.SetRenderer(&nullRenderer);
    engine.SetAudio(&audioRecorder);
    RegisterAllScenes(engine.Scenes());
    std::string scene = options.scene.empty() ? StartSceneName(engine.Scenes()) : options.scene;
    // Comes after every Provide and the scene registration, since the scene is built here.
    engine.LoadSceneNow(scene);
}

void App::UseBackends(IRenderer* renderer, IAudioDevice* audio) {
    engine.SetRenderer(renderer ? renderer : &nullRenderer);
    // The engine keeps the recorder as its audio device; only the device behind it changes, and
    // null means silence.
    audioRecorder.Use(audio ? *audio : nullAudio);
}

void App::Frame(float seconds) {
    if (beforeFrame) beforeFrame();
    engine.Frame(seconds);
    if (afterFrame) afterFrame();
}

}  // namespace twinless
