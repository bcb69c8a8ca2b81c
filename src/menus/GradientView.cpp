/*
 * Makes a gradient sprite from the palette's background colours and puts it on an image, creating
 * the gradient maker on first use.
 */
#include "menus/GradientView.h"

#include <memory>

#include "platform/core/Engine.h"
#include "platform/media/MediaDevices.h"

namespace twinless {

void GradientView::PaintGradient(Image* image, const ColorSettings& colors) {
    if (!image) return;
    if (!gradientMaker)
        gradientMaker = std::make_unique<GradientMaker>(Devices(GetEngine()).Renderer());
    image->SetSprite(gradientMaker->GraidentWithColors(colors.backgroundColors));
    // White, so that no colour set earlier tints the gradient.
    image->SetColor({1, 1, 1, 1});
}

}  // namespace twinless
