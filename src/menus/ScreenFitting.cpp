/*
 * Fits the interface to the device when a component starts, and again for the canvas whenever its
 * rectangle is resized. A screen size that is not positive leaves the layout as it was, which also
 * avoids dividing by zero.
 */
#include "menus/ScreenFitting.h"

#include "model/Math.h"
#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"

namespace twinless {

void SafeAreaRect::SetToSafeArea() {
    Vec2 screen = GetEngine().ScreenSize();
    Rect safe = GetEngine().SafeArea();
    if (screen.x <= 0 || screen.y <= 0) return;
    // Anchors are fractions of the screen: a safe area from y 100 with height 1800 on a screen
    // 2000 high gives 0.05 and 0.95. The zero offsets below put the edges exactly on them.
    GetNode().SetAnchors({safe.x / screen.x, safe.y / screen.y},
                         {(safe.x + safe.width) / screen.x, (safe.y + safe.height) / screen.y});
    GetNode().SetOffsetMin({0, 0});
    GetNode().SetOffsetMax({0, 0});
}

void CanvasScalerHelper::UpdateScalerResolution() {
    Canvas* canvas = scaler.Get();
    Vec2 screen = GetEngine().ScreenSize();
    if (!canvas || screen.y <= 0) return;
    float ratio = screen.x / screen.y;
    float width = Math::ScaleGivenRatio(maxWidthRefrence, minWidthRefrence, maxWidthHeightRatio,
                                        minWidthHeightRatio, ratio);
    canvas->SetReferenceResolution({width, heightRefrence});
}

}  // namespace twinless
