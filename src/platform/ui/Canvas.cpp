/*
 * Derives a scale factor from the screen's size and sizes the node with it; setters that affect
 * the factor mark the layout dirty.
 */
#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/core/Engine.h"

namespace twinless {

void Canvas::SetScaleMode(ScaleMode value) {
    scaleMode = value;
    GetNode().GetEngine().MarkLayoutDirty();
}

void Canvas::SetReferenceResolution(Vec2 value) {
    referenceResolution = value;
    GetNode().GetEngine().MarkLayoutDirty();
}

void Canvas::SetMatchWidthOrHeight(float value) {
    match = value < 0 ? 0 : value > 1 ? 1 : value;
    GetNode().GetEngine().MarkLayoutDirty();
}

float Canvas::ScaleFactor(Vec2 screen) const {
    if (scaleMode == ScaleMode::ConstantPixelSize) return 1;
    // A factor of 1 avoids the logarithm of zero and FitScreen's division by it.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0)
        return 1;
    float logWidth = std::log2(screen.x / referenceResolution.x);
    float logHeight = std::log2(screen.y / referenceResolution.y);
    // Blending logarithms balances ratios: 4 and 1 at match 0.5 give 2, not 2.5.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

void Canvas::FitScreen(Vec2 screen) {
    float factor = ScaleFactor(screen);
    GetNode().SetLayoutRoot({screen.x / factor, screen.y / factor}, factor);
}

}  // namespace twinless
