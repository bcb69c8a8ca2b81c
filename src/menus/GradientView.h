#pragma once
// GradientView: a view whose background is the palette's gradient; the main menu, the credits and
// the game scene's background are such views.
#include <memory>

#include "platform/ui/Image.h"
#include "theme/ColoredView.h"
#include "theme/GradientMaker.h"

namespace twinless {

// A view whose background is the palette's gradient, made by a gradient maker of its own.
class GradientView : public ColoredView {
  protected:
    void PaintGradient(Image* image, const ColorSettings& colorSettings);

  private:
    std::unique_ptr<GradientMaker> gradientMaker;
};

}  // namespace twinless
