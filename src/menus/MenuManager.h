#pragma once
// MenuManager: the scene's entry point to its menus. It knows the scene's menu templates and
// opens them by purpose, closes the top menu or all of them, and answers the back key. A scene
// leaves a template empty when it never opens that menu; asking for it then writes a message and
// opens nothing.
#include <functional>
#include <vector>

#include "menus/MenuStack.h"
#include "menus/WarningMenu.h"

namespace twinless {

class BackButtonManager;
class BoardManager;
class IGameCoordinator;
class SceneCoordinator;
struct TutorialBook;

class MenuManager : public Component {
  public:
    using BackMenu = std::function<void()>;

    Menu& ShowMenu(const Template<Menu>& menu);
    Menu* Peek() const;
    void Close();
    void CloseWithAudio();
    void CloseAllMenus();
    void PauseGame();
    void ShowOptionsMenu();
    void ShowAccessMenu();
    void ShowExitGameMenu();
    void ShowTutorialListMenu();
    // Opens the tutorial menu on the book's first page; optional for rereading.
    void ShowTutorialMenu(const TutorialBook& book, bool isOptional);
    void ShowCollectableSelection();
    void ShowAllScoreMenu();
    void ShowStatisticsMenu();
    void ShowScoreMenu(std::vector<int32_t> scores, int newScore);
    void DisplayWarningMenu(WarningMenu::MenuSettings settings);
    void Back();
    // Whether the top menu answers the back key itself (it is a back listener): Back then leaves
    // the press to it.
    bool TopMenuAnswersBack() const;

    // Set in the scene.
    Ref<MenuStack> menuStack;
    // The scene's way to the other scenes and its back key, which the menus it opens use.
    Ref<SceneCoordinator> sceneCoordinator;
    Ref<BackButtonManager> backButtons;
    // The scene's game, where it has one: whether a game is in progress, and switching its set.
    Ref<BoardManager> boardManager;
    Ref<IGameCoordinator> gameCoordinator;
    Template<Menu> exitGameMenu;
    Template<Menu> tutorialListMenu;
    Template<Menu> tutorialMenu;
    Template<Menu> pauseMenu;
    Template<Menu> pauseGameMenu;
    Template<Menu> warningMenu;
    Template<Menu> collectableSelectionMenu;
    Template<Menu> scoreMenu;
    Template<Menu> collectableScoreMenu;
    Template<Menu> accessMenu;
    Template<Menu> statisticsMenu;
    // What back does with no menu open; set by the scene's back-key coordinator.
    BackMenu backMenu;

  private:
    MenuStack& Stack() const;
    // The new menu, or null (with a message) when the scene has no such template.
    Menu* ShowIfPresent(const Template<Menu>& menu, const char* what);
};

}  // namespace twinless
