#include "flow/BackButton.h"

#include <algorithm>

#include "flow/GameOverManager.h"
#include "flow/SceneCoordinator.h"
#include "menus/MenuManager.h"
#include "platform/core/Engine.h"

namespace twinless {

void BackButtonManager::Start() {
    std::vector<IBackListener*> found;
    GetEngine().FindAll(found);
    for (IBackListener* listener : found) Subscribe(*listener);
}

void BackButtonManager::Update() {
    if (GetEngine().GetInput().BackKeyDown()) BackPressed();
}

void BackButtonManager::Subscribe(IBackListener& listener) {
    for (const Entry& entry : backListeners) {
        if (entry.listener == &listener) return;
    }
    auto* component = dynamic_cast<Component*>(&listener);
    backListeners.push_back({Ref<Component>(component), &listener, component != nullptr});
}

void BackButtonManager::Unsubscribe(IBackListener& listener) {
    std::erase_if(backListeners, [&](const Entry& entry) { return entry.listener == &listener; });
}

void BackButtonManager::BackPressed() {
    // A listener may subscribe or leave while the press is handed round: the press goes to the
    // list as it was, skipping objects destroyed meanwhile.
    std::vector<Entry> listeners = backListeners;
    for (const Entry& entry : listeners) {
        if (entry.ownedByObject && !entry.owner) continue;
        entry.listener->Back();
    }
}

void BackButtonGameCoordinator::Start() {
    Ref<MenuManager> manager = menuManager;
    if (MenuManager* menus = manager.Get()) menus->backMenu = [manager] {
        if (manager) manager->ShowOptionsMenu();
    };
}

void BackButtonGameCoordinator::Back() {
    if (GameOverManager* results = gameOverManager.Get(); results && results->Back()) return;
    if (MenuManager* menus = menuManager.Get()) menus->Back();
}

void BackButtonMainMenuCoordinator::Start() {
    Ref<MenuManager> manager = menuManager;
    if (MenuManager* menus = manager.Get()) menus->backMenu = [manager] {
        if (manager) manager->ShowExitGameMenu();
    };
}

void BackButtonMainMenuCoordinator::Back() {
    if (MenuManager* menus = menuManager.Get()) menus->Back();
}

void BackButtonSubSceneCoordinator::Back() {
    if (SceneCoordinator* scenes = sceneCoordinator.Get()) scenes->GoToMainMenu();
}

}  // namespace twinless
