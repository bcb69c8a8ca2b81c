#pragma once
// GameStateComponent: the scene object that keeps the one store of saved documents alive. The
// first one made moves itself out of the scene so that it survives every scene load and starts
// the store over the data directory; a copy in a later scene finds one living and destroys itself.
// Scene objects reach the documents through Store().
//
// The store class keeps the name GameState and knows nothing of scenes; this component is the
// scene's handle on it.
#include <filesystem>
#include <functional>
#include <memory>

#include "persistence/GameState.h"
#include "persistence/GameStateAccess.h"
#include "platform/core/Component.h"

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

    // Set in the scene: start-up writes every document's default instead of loading.
    bool debugInit = false;

protected:
    void Awake() override;

private:
    static Ref<GameStateComponent> current;
    GameState store;
};

}  // namespace twinless
