#pragma once
// MainTitleView: the main menu's title in the palette of the selected set.
#include "platform/ui/Image.h"
#include "theme/ColoredView.h"

namespace twinless {

class MainTitleView : public ColoredView {
  public:
    void DisplayColors(const ColorSettings& colorSettings) override;

    // Set in the scene.
    Ref<Image> titleBackground;
    Ref<Image> titleForground;
    Ref<Image> titleText;
};

}  // namespace twinless
