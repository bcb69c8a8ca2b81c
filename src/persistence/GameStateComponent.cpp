#include "persistence/GameStateComponent.h"

#include <thread>

#include "persistence/FileSaveLoad.h"
#include "persistence/NetworkedSaveLoad.h"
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
std::string& ConfiguredServer() {
    static std::string address;
    return address;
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

void GameStateComponent::UseSaveServer(IHttpClient& http, std::string baseAddress) {
    ConfiguredServer() = baseAddress;
    SetBackEndMaker([&http, baseAddress](GameState& store) -> std::unique_ptr<ISaveLoad> {
        auto networked = std::make_unique<NetworkedSaveLoad>(http, baseAddress + "/{0}.php");
        networked->Construct(store);
        networked->UseLocalCopy([](IGameState& delivery) { return MakeFileSaveLoad(delivery, DataDirectory()); });
        return networked;
    });
}

const std::string& GameStateComponent::SaveServerAddress() { return ConfiguredServer(); }

void GameStateComponent::FlushSaves(std::chrono::milliseconds limit) {
    if (GameStateComponent* living = instance()) {
        if (ISaveLoad* backEnd = living->store.SaveLoad()) backEnd->Flush(limit);
    }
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

void GameStateComponent::Awake() {
    if (GameStateComponent* living = current.Get(); living && living != this) {
        GetNode().Destroy();
        return;
    }
    current = this;
    GetEngine().KeepAlive(GetNode());
    store.debugInit = debugInit;
    try {
        EnsureDataDirectory(DataDirectory());
    } catch (const std::exception& e) {
        // The back-end reports each failed write itself; the game goes on with what it has in memory.
        Log::Error(std::string("The data directory cannot be made: ") + e.what());
    }
    if (BackEndMaker& maker = ConfiguredBackEnd()) {
        store.Start(maker(store));
        return;
    }
    store.Start(DataDirectory());
}

}  // namespace twinless
