#pragma once
// CreditsView: the credits scene's background and logo, and the way back to the main menu.
#include "menus/GradientView.h"
#include "platform/ui/Image.h"
#include "theme/ColoredView.h"

namespace twinless {

class ISceneCoordinator;

class CreditsView : public GradientView {
  public:
    void GoToMainMenu();
    void DisplayColors(const ColorSettings& colorSettings) override;

    // Set in the scene.
    Ref<Image> background;
    Ref<Image> logoBackground;
    Ref<Image> logoInsideMenu;
    Ref<ISceneCoordinator> sceneCoordinator;
};

}  // namespace twinless
