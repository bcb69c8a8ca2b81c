#pragma once
// Input gating. PlayerInputManager is the application's one list of pausable objects, a service
// of the engine (made on first use, surviving scene changes: InputGate(engine));
// PlayerInputCoordinator (menus/) ties it to the scene's menu stack.
#include <vector>

#include "platform/core/Object.h"

namespace twinless {

class Engine;
class PlayerInput;

class PlayerInputManager {
  public:
    // False when the object is registered already.
    bool AddObject(PlayerInput& playerInput);
    // False when it is not registered.
    bool RemoveObject(PlayerInput& playerInput);
    void PauseInput();
    void UnpauseInput();
    // Registered objects still alive.
    size_t Count() const;

  private:
    // References, not pointers: objects torn down with an engine without their moments (tests,
    // the end of the program) simply read empty and are skipped.
    struct Entry {
        Ref<PlayerInput> ref;
        const PlayerInput* object;  // identity only, never dereferenced
    };
    std::vector<Entry> interactableObjects;
};

// The engine's input gate.
PlayerInputManager& InputGate(Engine& engine);

}  // namespace twinless
