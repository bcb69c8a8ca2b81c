#pragma once
// PauseMenu: the in-game menu opened by the back key or the pause button. It carries the volume
// options and leads to the accessibility settings, the scores, the main menu and the collection,
// asking first when leaving would end a game in progress.
#include "menus/ColoredMenu.h"
#include "menus/WarningMenu.h"
#include "platform/ui/Image.h"

namespace twinless {

class BoardManager;
class MenuManager;
class ISceneCoordinator;

class PauseMenu : public ColoredMenu {
  public:
    void CloseMenu();
    void OpenScoreboard();
    void OpenStatistics();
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
};

}  // namespace twinless
