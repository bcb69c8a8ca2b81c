/*
 * Paints the title's three images in the dark, mid and light base colours.
 */
#include "menus/MainTitleView.h"

namespace twinless {

void MainTitleView::DisplayColors(const ColorSettings& colors) {
    PaintImage(titleBackground, colors.darkBase);
    PaintImage(titleForground, colors.midBase);
    PaintImage(titleText, colors.lightBase);
}

}  // namespace twinless
