#pragma once
// GameStateComponent: the scene object that keeps the one store of saved documents alive. The
// first one made moves itself out of the scene so that it survives every scene load, provides
// itself as its engine's store service and starts the store where the engine's StoreLocation
// says; a copy in a later scene finds one living and destroys itself. Scene objects reach it
// through FindStore or SceneStore (GameStateAccess.h), and the documents through Store().
//
// The store class keeps the name GameState and knows nothing of scenes; this component is the
// scene's handle on it.
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "persistence/GameState.h"
#include "persistence/GameStateAccess.h"
#include "platform/core/Component.h"
#include "platform/io/IHttpClient.h"
#include "platform/l10n/TextOptions.h"

namespace twinless {

// Where the store keeps its documents: provided to the engine's services once at start-up by
// the app (from --data-dir, --save-server, or a platform's own back-end); an engine without one
// keeps them in the platform's default data directory.
struct StoreLocation {
    // The back-end to start the store with instead of the file back-end of the data directory.
    using BackEndMaker = std::function<std::unique_ptr<ISaveLoad>(GameState& store)>;

    std::filesystem::path dataDirectory;  // empty: the platform's default
    BackEndMaker backEnd;                 // empty: files in the data directory
    // A save server that keeps the documents as well as the data directory (NetworkedSaveLoad
    // with a local copy), under `saveServerAddress` (SERVER/saves/KEY, see SaveServerAddress.h),
    // through `saveServerHttp`, which must outlive the store. Null: no server.
    IHttpClient* saveServerHttp = nullptr;
    std::string saveServerAddress;
    // Called with the data directory once it has been made, before the documents are read from
    // it: the program's chance to keep the folder to itself (DataFolderLock). Empty: nothing.
    using FolderClaim = std::function<void(const std::filesystem::path& dataDirectory)>;
    FolderClaim claimFolder;
};

class GameStateComponent : public Component, public IGameStateHolder {
  public:
    GameState& Store() override { return store; }
    const GameState& Store() const { return store; }
    // The folder the documents are kept in (empty when a back-end of its own keeps them).
    const std::filesystem::path& DataDirectory() const { return dataDirectory; }
    // The save server's base address in use, "" without one: the options show it so that another
    // device can use the same documents.
    const std::string& SaveServerAddress() const { return saveServerAddress; }
    // At the end of the run: gives saves still on their way to the server up to `limit`.
    static constexpr std::chrono::milliseconds kFlushLimit{5000};
    void FlushSaves(std::chrono::milliseconds limit = kFlushLimit);

    // Set in the scene: start-up writes every document's default instead of loading.
    bool debugInit = false;

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    GameState store;
    std::filesystem::path dataDirectory;
    std::string saveServerAddress;
    bool provided = false;
    TextOptionsWatch textsWatch;
    bool applyingTexts = false;  // the saved choice is being applied, not made
};

}  // namespace twinless
