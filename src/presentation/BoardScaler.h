#pragma once
// BoardScaler: sets the board area's height from the screen's proportions, once, when it starts:
// maxHeight on screens at least maxRatio times as tall as wide, minHeight at or below minRatio,
// on the straight line between the two in between. A later change of screen size changes nothing.
#include "platform/core/Component.h"
#include "platform/core/Geometry.h"
#include "platform/core/Object.h"

namespace twinless {

class BoardScaler : public Component {
  public:
    // Set in the scene.
    Ref<Node> rectTransform;
    float maxHeight = 0;
    float minHeight = 0;
    float maxRatio = 0;
    float minRatio = 0;

    static float HeightFor(Vec2 screenSize, float maxHeight, float minHeight, float maxRatio,
                           float minRatio);

  protected:
    void Start() override;
};

}  // namespace twinless
