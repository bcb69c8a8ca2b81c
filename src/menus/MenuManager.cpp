/*
 * Opens the scene's menus by purpose on one shared stack and decides what the back key does. The
 * named Show methods go through ShowIfPresent, which turns an empty template into a log message
 * and null; ShowMenu then pushes the copy and gives it this manager. Menus that need data get it
 * right after the push, through a cast to their own class.
 */
#include "menus/MenuManager.h"

#include "audio/AudioManager.h"
#include "menus/ScoreMenu.h"
#include "menus/TutorialMenu.h"
#include "navigation/SceneNavigation.h"
#include "platform/core/Log.h"

namespace twinless {

MenuStack& MenuManager::Stack() const {
    // The scene must have set menuStack before any call that reaches the stack.
    return *menuStack;
}

Menu* MenuManager::ShowIfPresent(const Template<Menu>& menu, const char* what) {
    if (menu.Empty()) {
        Log::Message(std::string("There is no ") + what + " in this scene");
        return nullptr;
    }
    return &ShowMenu(menu);
}

Menu& MenuManager::ShowMenu(const Template<Menu>& menu) {
    Menu& opened = Stack().PushMenu(menu);
    // The push has already opened the copy, so a menu's Open cannot count on menuManager yet.
    opened.menuManager = this;
    return opened;
}

Menu* MenuManager::Peek() const {
    return Stack().PeekMenu();
}

void MenuManager::Close() {
    Stack().PopMenu();
}

void MenuManager::CloseWithAudio() {
    PlayGameSound(GetEngine(), AudioManager::Sound::menuNegitive);
    Close();
}

void MenuManager::CloseAllMenus() {
    Stack().CloseMenuStack();
}

void MenuManager::PauseGame() {
    // The test goes by the menu's class and looks through the whole stack, so a pause menu beneath
    // another menu also prevents a second one.
    if (pauseGameMenu.Empty() || Stack().Contains(pauseGameMenu)) return;
    ShowMenu(pauseGameMenu);
}

void MenuManager::ShowOptionsMenu() {
    ShowIfPresent(pauseMenu, "options menu");
}
void MenuManager::ShowAccessMenu() {
    ShowIfPresent(accessMenu, "accessibility menu");
}
void MenuManager::ShowExitGameMenu() {
    ShowIfPresent(exitGameMenu, "exit menu");
}
void MenuManager::ShowTutorialListMenu() {
    ShowIfPresent(tutorialListMenu, "tutorial list menu");
}
void MenuManager::ShowTutorialMenu(const TutorialBook& book, bool isOptional) {
    // Casting null gives null, so a missing template ends here too. The page index and the pages
    // are both set before the page is shown.
    if (auto* menu = dynamic_cast<TutorialMenu*>(ShowIfPresent(tutorialMenu, "tutorial menu"))) {
        menu->SetCurrentPageIndex(0);
        menu->SetTutorialPages(book.Pages());
        menu->ShowCurrentPageIndex();
        menu->SetOptional(isOptional);
    }
}

void MenuManager::ShowCollectableSelection() {
    ShowIfPresent(collectableSelectionMenu, "collectable selection menu");
}
void MenuManager::ShowAllScoreMenu() {
    ShowIfPresent(collectableScoreMenu, "score menu of all sets");
}

void MenuManager::ShowStatisticsMenu() {
    ShowIfPresent(statisticsMenu, "statistics");
}

void MenuManager::ShowScoreMenu(std::vector<int32_t> scores, int newScore) {
    if (auto* menu = dynamic_cast<ScoreMenu*>(ShowIfPresent(scoreMenu, "score menu"))) {
        menu->ShowScores(scores, newScore, std::nullopt);
    }
}

void MenuManager::DisplayWarningMenu(WarningMenu::MenuSettings settings) {
    if (auto* menu = dynamic_cast<WarningMenu*>(ShowIfPresent(warningMenu, "warning menu"))) {
        menu->Construct(std::move(settings));
    }
}

bool MenuManager::TopMenuAnswersBack() const {
    // With no top menu the cast yields null and the answer is false.
    return dynamic_cast<IBackListener*>(Peek()) != nullptr;
}

void MenuManager::Back() {
    if (Stack().IsEmpty()) {
        PlayGameSound(GetEngine(), AudioManager::Sound::menuPositive);
        if (backMenu) backMenu();
        return;
    }
    // Leaves without sound or closing, as the listening menu handles the press itself.
    if (TopMenuAnswersBack()) return;
    PlayGameSound(GetEngine(), AudioManager::Sound::menuNegitive);
    Close();
}

}  // namespace twinless
