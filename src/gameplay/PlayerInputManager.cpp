/*
 * Keeps the list of objects to pause and passes each pause or unpause on to those still alive.
 * Entries are matched by address, while the reference beside it tells whether the object may be
 * called. Dead entries are dropped when an object is added or removed.
 */
#include "gameplay/PlayerInputManager.h"

#include <algorithm>

#include "gameplay/PlayerInput.h"
#include "platform/core/Engine.h"

namespace twinless {

PlayerInputManager& InputGate(Engine& engine) {
    return engine.GetServices().Get<PlayerInputManager>();
}

bool PlayerInputManager::AddObject(PlayerInput& playerInput) {
    // Dead entries go before the search: a new object can reuse a destroyed one's address, and the
    // stale entry would make it look registered.
    std::erase_if(interactableObjects, [](const Entry& entry) { return !entry.ref; });
    for (const Entry& entry : interactableObjects) {
        if (entry.object == &playerInput) return false;
    }
    interactableObjects.push_back({Ref<PlayerInput>(playerInput), &playerInput});
    return true;
}

bool PlayerInputManager::RemoveObject(PlayerInput& playerInput) {
    // Compared by address: a destroyed object's reference already reads empty.
    size_t before = interactableObjects.size();
    std::erase_if(interactableObjects,
                  [&](const Entry& entry) { return entry.object == &playerInput; });
    bool removed = interactableObjects.size() != before;
    std::erase_if(interactableObjects, [](const Entry& entry) { return !entry.ref; });
    return removed;
}

void PlayerInputManager::PauseInput() {
    // A copy is walked because DisableInput is virtual and an override may add or remove objects,
    // which would invalidate the loop's iterators.
    std::vector<Entry> objects = interactableObjects;
    for (const Entry& entry : objects) {
        if (PlayerInput* object = entry.ref.Get()) object->DisableInput();
    }
}

void PlayerInputManager::UnpauseInput() {
    std::vector<Entry> objects = interactableObjects;
    for (const Entry& entry : objects) {
        if (PlayerInput* object = entry.ref.Get()) object->EnableInput();
    }
}

size_t PlayerInputManager::Count() const {
    return size_t(std::count_if(interactableObjects.begin(), interactableObjects.end(),
                                [](const Entry& entry) { return bool(entry.ref); }));
}

}  // namespace twinless
