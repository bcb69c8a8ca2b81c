/*
 * Turns the main menu's button presses into scene changes and menus. Each press handler plays its
 * sound first, then passes the request to the scene coordinator or the menu manager, and does no
 * more if that reference is empty. The two ways into the game differ only in what they tell the
 * daily play beforehand.
 */
#include "menus/MainMenuView.h"

#include "audio/AudioManager.h"
#include "gameplay/DailyPlay.h"
#include "menus/MenuManager.h"
#include "navigation/SceneCoordinator.h"
#include "persistence/GameStateAccess.h"
#include "persistence/GameStateComponent.h"

namespace twinless {

void MainMenuView::PlayGame() {
    PlayGameSound(GetEngine(), AudioManager::Sound::menuPositive);
    // Daily play is ended before the scene changes, so that an earlier daily game does not carry
    // over into an ordinary one.
    if (GameStateComponent* store = FindStore(GetEngine())) Daily(GetEngine()).End(store->Store());
    if (SceneCoordinator* scenes = sceneCoordinator.Get()) scenes->GoToGame();
}

void MainMenuView::PlayDaily() {
    PlayGameSound(GetEngine(), AudioManager::Sound::menuPositive);
    // The daily game must have begun before the game scene is entered. Without a store this step
    // is skipped and the scene still changes.
    if (GameStateComponent* store = FindStore(GetEngine()))
        Daily(GetEngine()).Begin(store->Store());
    if (SceneCoordinator* scenes = sceneCoordinator.Get()) scenes->GoToGame();
}

void MainMenuView::ShowStatistics() {
    PlayGameSound(GetEngine(), AudioManager::Sound::menuPositive);
    if (MenuManager* menus = menuManager.Get()) menus->ShowStatisticsMenu();
}

void MainMenuView::GoToCollection() {
    PlayGameSound(GetEngine(), AudioManager::Sound::menuPositive);
    if (SceneCoordinator* scenes = sceneCoordinator.Get()) scenes->GoToCollection();
}

void MainMenuView::ShowCredits() {
    PlayGameSound(GetEngine(), AudioManager::Sound::menuPositive);
    if (SceneCoordinator* scenes = sceneCoordinator.Get()) scenes->GoToCredits();
}

void MainMenuView::ExitGame() {
    PlayGameSound(GetEngine(), AudioManager::Sound::menuNegitive);
    if (SceneCoordinator* scenes = sceneCoordinator.Get()) scenes->ExitGame();
}

void MainMenuView::StartShown() {
    // Entries left empty in the scene are passed over.
    for (const Ref<Node>& node : startObjects) {
        if (Node* object = node.Get()) object->SetActive(true);
    }
}

void MainMenuView::PlayOpenSound(float volume) {
    PlayGameSound(GetEngine(), AudioManager::Sound::menuPositive, volume, 1);
}

void MainMenuView::DisplayColors(const ColorSettings& colors) {
    PaintGradient(menuBackground.Get(), colors);
}

}  // namespace twinless
