#pragma once
// MainMenuView: the main menu's background and its buttons, which lead on to the game, the
// collection and the credits, or quit.
#include <vector>

#include "menus/GradientView.h"
#include "platform/ui/Image.h"
#include "theme/ColoredView.h"

namespace twinless {

class MenuManager;
class SceneCoordinator;

class MainMenuView : public GradientView {
  public:
    void PlayGame();
    // Today's daily game: the day's set, the day's boards.
    void PlayDaily();
    void GoToCollection();
    void ShowStatistics();
    void ShowCredits();
    void ExitGame();
    void StartShown();
    void PlayOpenSound(float volume);
    void DisplayColors(const ColorSettings& colorSettings) override;

    // Set in the scene.
    Ref<SceneCoordinator> sceneCoordinator;
    Ref<MenuManager> menuManager;
    Ref<Image> menuBackground;
    std::vector<Ref<Node>> startObjects;
};

}  // namespace twinless
