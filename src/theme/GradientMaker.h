#pragma once
// Turns a list of colours into a 1 x N picture that an image stretches into a vertical gradient.
#include "platform/media/Renderer.h"
#include "platform/media/Sprite.h"
#include "sets/ColorSettings.h"

namespace twinless {

class GradientMaker {
  public:
    explicit GradientMaker(IRenderer& renderer) : renderer(renderer) {}

    // Colour 0 is the bottom row. Linear filtering blends neighbouring rows into a smooth gradient.
    // No list, or an empty one, gives no picture (nullptr). Every call makes a new texture; it is
    // released when the last holder of the returned sprite lets go of it, so repainting does not
    // pile up textures. The renderer must outlive the sprites it made.
    SpritePtr GraidentWithColors(const ColorList* colors);
    SpritePtr GraidentWithColors(const SharedColorList& colors) {
        return GraidentWithColors(colors.get());
    }

  private:
    IRenderer& renderer;
};

}  // namespace twinless
