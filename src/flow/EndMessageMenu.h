#pragma once
// EndMessageMenu: the first results menu, the end message with one of the pieces found.
#include "menus/ColoredMenu.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace twinless {

class Collectable;
class EndMessages;

class EndMessageMenu : public ColoredMenu {
  public:
    void ShowMessage();
    void ShowRandomPeice();
    void DisplayColors(const ColorSettings& colorSettings) override;

    // Set in the scene.
    Ref<Image> background;
    Ref<Image> collectableBackground;
    Ref<Collectable> collectable;
    Ref<Text> message;
    Ref<EndMessages> endMessages;

  protected:
    void Start() override;
};

}  // namespace twinless
