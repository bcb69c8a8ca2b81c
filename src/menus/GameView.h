#pragma once
// GameView: the game scene's background in the palette of the selected set.
#include "menus/GradientView.h"
#include "platform/ui/Image.h"
#include "theme/ColoredView.h"

namespace twinless {

class GameView : public GradientView {
  public:
    static constexpr float gridBackgroundAlpha = 0.6f;
    void DisplayColors(const ColorSettings& colorSettings) override;

    // Set in the scene.
    Ref<Image> gameBackground;
    Ref<Image> gridBackground;
    // The board's rim around the grid background, in the dark base.
    Ref<Image> boardRim;
};

}  // namespace twinless
