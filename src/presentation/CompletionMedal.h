#pragma once
// CompletionMedal: the medal of a set of which every piece has been found, in the palette's
// colours.
#include "platform/ui/Image.h"
#include "theme/ColoredView.h"

namespace twinless {

class CompletionMedal : public ColoredView {
  public:
    void DisplayColors(const ColorSettings& colorSettings) override;

    // Set in the scene.
    Ref<Image> background;
    Ref<Image> forground;
    Ref<Image> icon;
};

}  // namespace twinless
