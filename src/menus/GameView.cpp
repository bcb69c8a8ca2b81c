#include "menus/GameView.h"

namespace twinless {

void GameView::DisplayColors(const ColorSettings& colors) {
    PaintGradient(gameBackground.Get(), colors);
    const Color light = colors.lightBase.ToColor();
    const Color dark = colors.darkBase.ToColor();
    if (Image* rim = boardRim.Get()) {
        rim->SetColor(dark);
        // The light base at its alpha over the rim's dark base, mixed once: an opaque face
        // hides the rim's middle, which is then not drawn at all.
        if (Image* grid = gridBackground.Get()) {
            const float a = gridBackgroundAlpha;
            grid->SetColor({light.r * a + dark.r * (1 - a), light.g * a + dark.g * (1 - a),
                            light.b * a + dark.b * (1 - a), 1});
        }
    } else if (Image* grid = gridBackground.Get()) {
        Color translucent = light;
        translucent.a = gridBackgroundAlpha;
        grid->SetColor(translucent);
    }
}

}  // namespace twinless
