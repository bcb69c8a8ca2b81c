#pragma once
// GameViewButton: a round button of the game scene in the palette of the selected set.
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "theme/ColoredView.h"

namespace twinless {

// A game-scene button: accent background, highlight icon, the positive sound on every press.
class GameViewButton : public ColoredView {
  public:
    void DisplayColors(const ColorSettings& colorSettings) override;

    // Set in the scene.
    Ref<Button> button;
    Ref<Image> buttonImage;
    Ref<Image> buttonIcon;  // may be empty

  protected:
    void Start() override;
};

}  // namespace twinless
