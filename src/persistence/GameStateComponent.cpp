#include "persistence/GameStateComponent.h"

#include <stdexcept>
#include <thread>

#include "persistence/FileSaveLoad.h"
#include "persistence/NetworkedSaveLoad.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/io/DataDirectory.h"
#include "platform/l10n/TextOptions.h"

namespace twinless {

void GameStateComponent::Awake() {
    Services& services = GetEngine().GetServices();
    if (GameStateComponent* living = FindStore(GetEngine()); living && living != this) {
        GetNode().Destroy();
        return;
    }
    services.Provide(*this);
    provided = true;
    GetEngine().KeepAlive(GetNode());
    store.debugInit = debugInit;
    // The engine's motion and the texts' language and size follow the player's choices from the
    // moment the settings arrive; a change made in the options is written back.
    Engine* engine = &GetEngine();
    store.AddUpdate<AccessSettings>([this, engine](std::shared_ptr<AccessSettings> settings) {
        if (!settings) return;
        engine->SetReducedMotion(settings->reducedMotion);
        if (TextOptions* texts = FindTextOptions(*engine)) {
            applyingTexts = true;
            texts->ChooseSaved({settings->language, settings->largerText});
            applyingTexts = false;
        }
    });
    textsWatch.Watch(*engine, [this] {
        TextOptions* texts = FindTextOptions(GetEngine());
        std::shared_ptr<AccessSettings> settings = store.AccessSettings();
        if (applyingTexts || !texts || !settings) return;
        const TextOptions::Choice& chosen = texts->Chosen();
        if (settings->language == chosen.language && settings->largerText == chosen.largerText)
            return;
        settings->language = chosen.language;
        settings->largerText = chosen.largerText;
        store.SaveData(settings);
    });
    const StoreLocation* location = services.Find<StoreLocation>();
    if (location && location->backEnd) {
        store.Start(location->backEnd(store));
        return;
    }
    dataDirectory = location && !location->dataDirectory.empty()
                        ? location->dataDirectory
                        : DefaultDataDirectory(DataDirectoryEnvironment::FromProcess());
    try {
        EnsureDataDirectory(dataDirectory);
    } catch (const std::exception& e) {
        // The back-end reports each failed write itself; the game goes on with what it has in
        // memory.
        Log::Error(std::string("The data directory cannot be made: ") + e.what());
    }
    if (location && location->claimFolder) location->claimFolder(dataDirectory);
    if (location && location->saveServerHttp) {
        // The device's files stay the player's copy; the server is kept in step with them.
        saveServerAddress = location->saveServerAddress;
        auto networked = std::make_unique<NetworkedSaveLoad>(*location->saveServerHttp,
                                                             saveServerAddress + "/{0}.php");
        networked->Construct(store);
        networked->RememberServerCopiesIn(dataDirectory);
        networked->UseLocalCopy([directory = dataDirectory](IGameState& delivery) {
            return MakeFileSaveLoad(delivery, directory);
        });
        store.Start(std::move(networked));
        return;
    }
    store.Start(dataDirectory);
}

void GameStateComponent::Update() {
    ISaveLoad* backEnd = store.SaveLoad();
    if (!backEnd) return;
    backEnd->Pump();
#ifndef __EMSCRIPTEN__
    // While the first answers are out, a frame lends the network a moment: runs that do not wait
    // for the clock (headless) would otherwise spin through the game's patience before any reply
    // could arrive. A window's frames are paced anyway; a page cannot sleep.
    if (!backEnd->Settled()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
#endif
}

void GameStateComponent::FlushSaves(std::chrono::milliseconds limit) {
    if (ISaveLoad* backEnd = store.SaveLoad()) backEnd->Flush(limit);
}

GameStateComponent* FindStore(Engine& engine) {
    // One being destroyed is gone already, as a reference to it would read.
    GameStateComponent* store = engine.GetServices().Find<GameStateComponent>();
    return store && !store->IsDestroyed() ? store : nullptr;
}

GameStateComponent& RequireStore(Engine& engine) {
    if (GameStateComponent* store = FindStore(engine)) return *store;
    throw std::runtime_error("no store of saved documents: the scene has no GameStateComponent");
}

GameState& SceneStore(Engine& engine) {
    return RequireStore(engine).Store();
}

std::shared_ptr<AccessSettings> FindAccessSettings(Engine& engine) {
    GameStateComponent* store = FindStore(engine);
    return store ? store->Store().AccessSettings() : nullptr;
}

std::shared_ptr<Statistics> FindStatistics(Engine& engine) {
    GameStateComponent* store = FindStore(engine);
    return store ? store->Store().Statistics() : nullptr;
}

void GameStateComponent::OnDestroy() {
    if (provided) GetEngine().GetServices().Withdraw(*this);
}

}  // namespace twinless
