#pragma once
// GameStateComponent: the scene object that keeps the one store of saved documents alive. The
// first one made moves itself out of the scene so that it survives every scene load and starts
// the store over the data directory; a copy in a later scene finds one living and destroys itself.
// Scene objects reach the documents through Store().
//
// The store class keeps the name GameState and knows nothing of scenes; this component is the
// scene's handle on it.
#include <chrono>
#include <filesystem>
#include <string>
#include <functional>
#include <memory>

#include "persistence/GameState.h"
#include "persistence/GameStateAccess.h"
#include "platform/core/Component.h"
#include "platform/io/IHttpClient.h"

namespace twinless {

class GameStateComponent : public Component, public IGameStateHolder {
public:
    // The living store's component, or null.
    static GameStateComponent* instance() { return current.Get(); }
    GameState& Store() override { return store; }
    const GameState& Store() const { return store; }

    // Where the documents live: set once at start-up by the app (from --data-dir or the platform's
    // default); a component made while it is empty uses the platform's default.
    static void SetDataDirectory(std::filesystem::path directory);
    static const std::filesystem::path& DataDirectory();

    // The back-end to start the store with instead of the file back-end of the data directory:
    // set once at start-up by a platform that keeps the documents elsewhere (the web page opened
    // with ?saveServer=URL uses the networked one).
    using BackEndMaker = std::function<std::unique_ptr<ISaveLoad>(GameState& store)>;
    static void SetBackEndMaker(BackEndMaker maker);
    // Keeps the documents on a save server as well as in the data directory (NetworkedSaveLoad
    // with a local copy), under `baseAddress` (SERVER/saves/KEY, see SaveServerAddress.h), through
    // `http`, which must outlive the store. Set once at start-up, before the first scene.
    static void UseSaveServer(IHttpClient& http, std::string baseAddress);
    // The base address in use, "" without a server: the options show it so that another device
    // can use the same documents.
    static const std::string& SaveServerAddress();
    // At the end of the run: gives saves still on their way to the server up to `limit`.
    static constexpr std::chrono::milliseconds kFlushLimit{5000};
    static void FlushSaves(std::chrono::milliseconds limit = kFlushLimit);

    // Set in the scene: start-up writes every document's default instead of loading.
    bool debugInit = false;

protected:
    void Awake() override;
    void Update() override;

private:
    static Ref<GameStateComponent> current;
    GameState store;
};

}  // namespace twinless
