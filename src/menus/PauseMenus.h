#pragma once
// The ways out of play. PauseMenu is the in-game menu opened by the back key or the pause button:
// it carries the volume options and leads to the accessibility settings, the scores, the main menu
// and the collection, asking first when leaving would end a game in progress. PauseGameMenu is
// shown when the application was interrupted: while it is open the game's time stands still and
// every sound is muted. ExitGameMenu is the main menu's confirmation before quitting.
#include "menus/ColoredMenu.h"
#include "menus/WarningMenu.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace twinless {

class BoardManager;
class MenuManager;
class ISceneCoordinator;
class SceneCoordinator;

class PauseMenu : public ColoredMenu {
  public:
    void CloseMenu();
    void OpenScoreboard();
    void OpenAccessOptions();
    void GoToHomeMenu();
    void GoToCollection();
    void DisplayColors(const ColorSettings& colorSettings) override;

    // Set in the scene.
    Ref<Image> background;
    Ref<Image> forground;
    WarningMenuConfig goToCollectionWarning;
    WarningMenuConfig goToMainMenuWarning;

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void LeaveTo(const WarningMenuConfig& warning, void (ISceneCoordinator::*goTo)());
    void ShowWarning(const WarningMenuConfig& warning, void (ISceneCoordinator::*goTo)());

    Ref<BoardManager> boardManager;
    Ref<ISceneCoordinator> sceneCoordinator;
    Ref<MenuManager> menuManager;
};

class PauseGameMenu : public ColoredMenu {
  public:
    void DidOpen() override;
    void Close(bool shouldDestroy, bool animate) override;
    // Its button: closes it through the menu manager.
    void Close();
    bool Frozen() const { return frozen; }

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    // Time running and sound back; true when it had been frozen or muted by this menu.
    void Restore();

    Ref<MenuManager> menuManager;
    bool muted = false;
    bool frozen = false;
};

class ExitGameMenu : public ColoredMenu {
  public:
    void ExitGame();
    void Close();
    using Menu::Close;
    void DisplayColors(const ColorSettings& colorSettings) override;

    // Set in the scene.
    Ref<Image> background;
    Ref<Image> forground;
    Ref<Text> text;

  protected:
    void Start() override;

  private:
    Ref<SceneCoordinator> sceneCoordinator;
    Ref<MenuManager> menuManager;
};

}  // namespace twinless
