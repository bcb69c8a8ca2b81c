#include "persistence/GameStateComponent.h"

#include <stdexcept>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/io/DataDirectory.h"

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
        // The back-end reports each failed write itself; the game goes on with what it has in memory.
        Log::Error(std::string("The data directory cannot be made: ") + e.what());
    }
    store.Start(dataDirectory);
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

GameState& SceneStore(Engine& engine) { return RequireStore(engine).Store(); }

void GameStateComponent::OnDestroy() {
    if (provided) GetEngine().GetServices().Withdraw(*this);
}

}  // namespace twinless
