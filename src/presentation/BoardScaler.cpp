/*
 * Reads the screen size at start, turns it into a height and gives that to the area, keeping its
 * width.
 */
#include "presentation/BoardScaler.h"

#include "model/Math.h"
#include "platform/core/Engine.h"

namespace twinless {

float BoardScaler::HeightFor(Vec2 screenSize, float maxHeight, float minHeight, float maxRatio,
                             float minRatio) {
    // Height over width: a 1000 by 2000 screen gives 2.
    const float ratio = screenSize.y / screenSize.x;
    return Math::ScaleGivenRatio(maxHeight, minHeight, maxRatio, minRatio, ratio);
}

void BoardScaler::Start() {
    Node& area = *rectTransform;
    const float height =
        HeightFor(GetEngine().ScreenSize(), maxHeight, minHeight, maxRatio, minRatio);
    area.SetSize({area.Size().x, height});
}

}  // namespace twinless
