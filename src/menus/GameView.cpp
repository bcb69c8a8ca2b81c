#include "menus/GameView.h"

namespace twinless {

void GameView::DisplayColors(const ColorSettings& colors) {
    PaintGradient(gameBackground.Get(), colors);
    if (Image* grid = gridBackground.Get()) {
        Color light = colors.lightBase.ToColor();
        light.a = gridBackgroundAlpha;
        grid->SetColor(light);
    }
    if (Image* rim = boardRim.Get()) rim->SetColor(colors.darkBase.ToColor());
}

}  // namespace twinless
