#include "persistence/GameStateComponent.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/io/DataDirectory.h"

namespace twinless {

namespace {
std::filesystem::path& ConfiguredDirectory() {
    static std::filesystem::path directory;
    return directory;
}
GameStateComponent::BackEndMaker& ConfiguredBackEnd() {
    static GameStateComponent::BackEndMaker maker;
    return maker;
}
}  // namespace

Ref<GameStateComponent> GameStateComponent::current;

void GameStateComponent::SetDataDirectory(std::filesystem::path directory) { ConfiguredDirectory() = std::move(directory); }

const std::filesystem::path& GameStateComponent::DataDirectory() {
    std::filesystem::path& directory = ConfiguredDirectory();
    if (directory.empty()) directory = DefaultDataDirectory(DataDirectoryEnvironment::FromProcess());
    return directory;
}

void GameStateComponent::SetBackEndMaker(BackEndMaker maker) { ConfiguredBackEnd() = std::move(maker); }

void GameStateComponent::Awake() {
    if (GameStateComponent* living = current.Get(); living && living != this) {
        GetNode().Destroy();
        return;
    }
    current = this;
    GetEngine().KeepAlive(GetNode());
    store.debugInit = debugInit;
    if (BackEndMaker& maker = ConfiguredBackEnd()) {
        store.Start(maker(store));
        return;
    }
    try {
        EnsureDataDirectory(DataDirectory());
    } catch (const std::exception& e) {
        // The back-end reports each failed write itself; the game goes on with what it has in memory.
        Log::Error(std::string("The data directory cannot be made: ") + e.what());
    }
    store.Start(DataDirectory());
}

}  // namespace twinless
