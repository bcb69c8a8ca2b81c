#pragma once
// A soft round dot made at run time: white, opaque in the middle and fading to nothing at its rim,
// so particles drawn with it read as glowing specks instead of squares. One texture serves every
// user of a renderer while any of them holds it.
#include "platform/media/Renderer.h"
#include "platform/media/Sprite.h"

namespace twinless {

SpritePtr SoftDotSprite(IRenderer& renderer);

}  // namespace twinless
