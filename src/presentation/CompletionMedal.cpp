/*
 * Paints the medal from the palette's dark base at the back, through the middle one, to the light
 * base on the icon.
 */
#include "presentation/CompletionMedal.h"

namespace twinless {

void CompletionMedal::DisplayColors(const ColorSettings& colors) {
    PaintImage(background, colors.darkBase);
    PaintImage(forground, colors.midBase);
    PaintImage(icon, colors.lightBase);
}

}  // namespace twinless
