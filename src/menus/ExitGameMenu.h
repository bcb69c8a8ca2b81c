#pragma once
// ExitGameMenu: the main menu's confirmation before quitting.
#include "menus/ColoredMenu.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace twinless {

class MenuManager;
class SceneCoordinator;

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
};

}  // namespace twinless
