/*
 * Walks through the results menus with listIndex as the position: -1 before the first menu, then
 * the index of the menu reached. NextMenu and PreviousMenu move the index and the menu stack
 * together. The stack's events come back through MenuUpdate, which turns the buttons off while
 * some other menu is on top. PlayAgain closes everything and raises End.
 */
#include "flow/GameOverManager.h"

#include <typeinfo>
#include <vector>

#include "audio/AudioManager.h"
#include "menus/MenuManager.h"
#include "platform/core/Engine.h"

namespace twinless {

void GameOverManager::Start() {
    SetNavButtonsActive(activeState);
    menus = {endMessageMenu, collectablesFoundMenu, gameOverMenu};
    // menuManager and its menuStack must be set before Start, as both are dereferenced here
    // without a test.
    MenuStack& stack = *menuManager->menuStack;
    added = stack.MenuAdded.Subscribe([this] { MenuUpdate(); });
    removed = stack.MenuRemoved.Subscribe([this] { MenuUpdate(); });
}

void GameOverManager::OnDestroy() {
    if (MenuManager* manager = menuManager.Get()) {
        if (MenuStack* stack = manager->menuStack.Get()) {
            stack->MenuAdded.Unsubscribe(added);
            stack->MenuRemoved.Unsubscribe(removed);
        }
    }
}

std::vector<Button*> GameOverManager::NavButtons() const {
    std::vector<Button*> buttons;
    for (Button* button : {nextButton.Get(), previousButton.Get(), playAgainButton.Get()}) {
        if (button) buttons.push_back(button);
    }
    return buttons;
}

void GameOverManager::StartGameFlowState(CollectableType) {
    activeState = true;
    // Shows all three buttons first; UpdateButtonsListPosition then hides previous, because
    // listIndex is -1. The other way round, previous would show again.
    SetNavButtonsActive(true);
    listIndex = -1;
    UpdateButtonsListPosition();
    SetEnabledNavButtons(NavMenuShouldActivate());
}

// With three menus, position -1 shows only next, 0 and 1 show both, and 2 shows only previous.
// Previous shows at 0 because it leads back to -1, with no results menu open.
void GameOverManager::UpdateButtonsListPosition() {
    if (Button* next = nextButton.Get())
        next->GetNode().SetActive(listIndex < int(menus.size()) - 1);
    if (Button* previous = previousButton.Get()) previous->GetNode().SetActive(listIndex >= 0);
}

void GameOverManager::NextMenu() {
    if (listIndex >= int(menus.size()) - 1) return;
    PlayGameSound(GetEngine(), AudioManager::Sound::results);
    // The index moves before the stack does: MenuAdded triggers NavMenuShouldActivate, which
    // compares the top menu with the entry at listIndex. PreviousMenu keeps the same order.
    ++listIndex;
    menuManager->ShowMenu(menus[size_t(listIndex)]);
    UpdateButtonsListPosition();
}

void GameOverManager::PreviousMenu() {
    if (listIndex < 0) return;
    --listIndex;
    menuManager->Close();
    UpdateButtonsListPosition();
}

void GameOverManager::PlayAgain() {
    activeState = false;
    SetNavButtonsActive(false);
    // The menus close before End is raised, so the next stage does not begin under them.
    menuManager->CloseAllMenus();
    end.Notify();
}

void GameOverManager::MenuUpdate() {
    SetEnabledNavButtons(NavMenuShouldActivate());
}

bool GameOverManager::NavMenuShouldActivate() const {
    MenuManager* manager = menuManager.Get();
    if (!manager) return false;
    if (listIndex < 0 || listIndex >= int(menus.size())) return manager->menuStack->IsEmpty();
    Menu* top = manager->Peek();
    // Compares the exact runtime type, so a class derived from the expected menu does not match.
    return top && typeid(*top) == menus[size_t(listIndex)].RootType();
}

void GameOverManager::SetNavButtonsActive(bool active) {
    for (Button* button : NavButtons()) button->GetNode().SetActive(active);
}

void GameOverManager::SetEnabledNavButtons(bool enabled) {
    for (Button* button : NavButtons()) button->SetInteractable(enabled);
    if (Node* row = navigationRow.Get()) row->SetActive(enabled);
}

bool GameOverManager::Back() {
    Button* next = nextButton.Get();
    // The next button's interactable flag tells whether the expected results menu is on top, even
    // at the last position where that button is hidden. False leaves the key to the caller.
    if (!activeState || !next || !next->Interactable() || listIndex < 0) return false;
    PlayGameSound(GetEngine(), AudioManager::Sound::menuNegitive);
    PreviousMenu();
    return true;
}

}  // namespace twinless
