/*
 * Runs the in-game menu's buttons, most of them by way of the menu manager. Start takes the board
 * and the scene coordinator from that manager, and the two ways out of the scene, home and
 * collection, meet in LeaveTo. It either changes the scene at once or, during a game, has
 * ShowWarning put up a confirmation whose right button makes the same change.
 */
#include "menus/PauseMenu.h"

#include "audio/AudioManager.h"
#include "gameplay/BoardManager.h"
#include "menus/MenuManager.h"
#include "navigation/SceneCoordinator.h"
#include "navigation/SceneNavigation.h"
#include "platform/core/Engine.h"

namespace twinless {

void PauseMenu::Start() {
    ColoredMenu::Start();
    if (MenuManager* menus = menuManager.Get()) {
        boardManager = menus->boardManager;
        sceneCoordinator = menus->sceneCoordinator;
    }
}

void PauseMenu::OnDestroy() {
    ColoredMenu::OnDestroy();
    // Played here rather than in CloseMenu, so it sounds however the menu comes to be destroyed.
    PlayGameSound(GetEngine(), AudioManager::Sound::menuNegitive);
}

void PauseMenu::DisplayColors(const ColorSettings& colors) {
    if (Image* image = background.Get()) image->SetColor(colors.darkBase.ToColor());
    if (Image* image = forground.Get()) image->SetColor(colors.midBase.ToColor());
}

void PauseMenu::CloseMenu() {
    if (MenuManager* menus = menuManager.Get()) menus->Close();
}

void PauseMenu::OpenScoreboard() {
    PlayGameSound(GetEngine(), AudioManager::Sound::menuPositive);
    if (MenuManager* menus = menuManager.Get()) menus->ShowAllScoreMenu();
}

void PauseMenu::OpenStatistics() {
    PlayGameSound(GetEngine(), AudioManager::Sound::menuPositive);
    if (MenuManager* menus = menuManager.Get()) menus->ShowStatisticsMenu();
}

void PauseMenu::OpenAccessOptions() {
    PlayGameSound(GetEngine(), AudioManager::Sound::menuPositive);
    if (MenuManager* menus = menuManager.Get()) menus->ShowAccessMenu();
}

void PauseMenu::GoToHomeMenu() {
    LeaveTo(goToMainMenuWarning, &ISceneCoordinator::GoToMainMenu);
}

void PauseMenu::GoToCollection() {
    LeaveTo(goToCollectionWarning, &ISceneCoordinator::GoToCollection);
}

// `goTo` names the coordinator's method to call, so both destinations share one check. Without a
// board no game counts as in progress, and the scene changes unasked.
void PauseMenu::LeaveTo(const WarningMenuConfig& warning, void (ISceneCoordinator::*goTo)()) {
    BoardManager* board = boardManager.Get();
    if (board && board->GameInProgress()) {
        ShowWarning(warning, goTo);
        return;
    }
    PlayGameSound(GetEngine(), AudioManager::Sound::menuPositive);
    if (ISceneCoordinator* scenes = sceneCoordinator.Get()) (scenes->*goTo)();
}

void PauseMenu::ShowWarning(const WarningMenuConfig& warning, void (ISceneCoordinator::*goTo)()) {
    MenuManager* menus = menuManager.Get();
    if (!menus) return;
    // A copy: the configuration record itself never gains actions.
    WarningMenu::MenuSettings settings = warning.menuSettings;
    // The button actions capture Refs and not `this`: they run later, when this menu or the
    // manager may be gone, and an empty Ref makes them do nothing.
    Ref<MenuManager> manager = menus;
    Ref<ISceneCoordinator> scenes = sceneCoordinator;
    // The left button closes the confirmation and so returns to this menu.
    settings.leftButton.buttonPress.push_back([manager] {
        if (manager) manager->Close();
    });
    settings.rightButton.buttonPress.push_back([scenes, goTo, engine = &GetEngine()] {
        PlayGameSound(*engine, AudioManager::Sound::menuPositive);
        if (ISceneCoordinator* coordinator = scenes.Get()) (coordinator->*goTo)();
    });
    // Added after the scene change, so the confirmation's closing stands behind it in the list of
    // actions.
    settings.rightButton.buttonPress.push_back([manager] {
        if (manager) manager->Close();
    });
    menus->DisplayWarningMenu(std::move(settings));
}

}  // namespace twinless
