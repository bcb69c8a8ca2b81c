/*
 * Connects the back key to the menus of each scene. At start, two of the coordinators give the
 * menu manager a closure in backMenu that opens their scene's own menu, and a press later goes to
 * the manager's Back.
 */
#include "flow/BackButton.h"

#include "flow/GameOverManager.h"
#include "menus/MenuManager.h"
#include "navigation/SceneCoordinator.h"
#include "platform/core/Engine.h"

namespace twinless {

void BackButtonGameCoordinator::Start() {
    // The closure keeps its own copy of the Ref and tests it when called, so it does not depend on
    // this coordinator.
    Ref<MenuManager> manager = menuManager;
    if (MenuManager* menus = manager.Get())
        menus->backMenu = [manager] {
            if (manager) manager->ShowOptionsMenu();
        };
}

namespace {
bool LeftToTheTopMenu(const Ref<MenuManager>& manager) {
    const MenuManager* menus = manager.Get();
    return menus && menus->TopMenuAnswersBack();
}
}  // namespace

bool BackButtonGameCoordinator::HandlesBack() const {
    return !LeftToTheTopMenu(menuManager);
}

void BackButtonGameCoordinator::Back() {
    // A true from the results means they used the press, so the menus must not get it too.
    if (GameOverManager* results = gameOverManager.Get(); results && results->Back()) return;
    if (MenuManager* menus = menuManager.Get()) menus->Back();
}

void BackButtonMainMenuCoordinator::Start() {
    Ref<MenuManager> manager = menuManager;
    if (MenuManager* menus = manager.Get())
        menus->backMenu = [manager] {
            if (manager) manager->ShowExitGameMenu();
        };
}

bool BackButtonMainMenuCoordinator::HandlesBack() const {
    return !LeftToTheTopMenu(menuManager);
}

void BackButtonMainMenuCoordinator::Back() {
    if (MenuManager* menus = menuManager.Get()) menus->Back();
}

void BackButtonSubSceneCoordinator::Back() {
    if (SceneCoordinator* scenes = sceneCoordinator.Get()) scenes->GoToMainMenu();
}

}  // namespace twinless
