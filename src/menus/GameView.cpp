#include "menus/GameView.h"

namespace twinless {

void GameView::DisplayColors(const ColorSettings& colors) {
    PaintGradient(gameBackground.Get(), colors);
    const Color light = colors.lightBase.ToColor();
    const Color dark = colors.darkBase.ToColor();
    if (Image* rim = boardRim.Get()) {
        // A quarter of the way to the ink: the rim parts the board from a background of the
        // palette's own dark base (the seashells' blues).
        constexpr float kInk = 0.25f;
        const Color ink{46 / 255.0f, 42 / 255.0f, 71 / 255.0f, 1};
        rim->SetColor({dark.r + (ink.r - dark.r) * kInk, dark.g + (ink.g - dark.g) * kInk,
                       dark.b + (ink.b - dark.b) * kInk, 1});
        // The light base at its alpha over the dark base, mixed once: an opaque face hides the
        // rim's middle, which is then not drawn at all.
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
