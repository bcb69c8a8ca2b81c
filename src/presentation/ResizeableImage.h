#pragma once
// ResizeableImage: an overlay picture (the "new" label) whose size and place are kept as
// proportions of the layer it is put on.
#include "platform/core/Component.h"
#include "platform/core/Geometry.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"

namespace twinless {

class ResizeableImage : public Component {
  public:
    Vec2 sizeScale{1, 1};      // width and height as fractions of the parent's
    Vec2 positionScale{0, 0};  // local x and y as multiples of the parent's width and height
    Ref<Image> picture;        // left as the template made it

    // Size = parentSize x sizeScale; local position = parentSize x positionScale.
    void UpdateSize(Vec2 parentSize);
    // Records the current size as fractions of parentSize. The position is taken as it stands,
    // not divided by the parent's size; nothing in the game calls this, the proportions in use
    // are set in the scene.
    void SetScale(Vec2 parentSize);
};

}  // namespace twinless
