#include "platform/ui/Text.h"

#include <algorithm>

namespace twinless {

float Text::FittedSize(IRenderer& renderer, Vec2 box, float scale) const {
    float size = fontSize * scale;
    const float smallest = std::min(size, smallestSize * scale);
    if (smallestSize <= 0 || box.x <= 0 || box.y <= 0) return size;
    // A few steps of a tenth each: each size's layout is kept by the renderer, so a label that
    // settled costs one lookup per step a frame.
    for (int step = 0; step < 8 && size > smallest; ++step) {
        const Vec2 needed = renderer.MeasureText(text, size, wrap ? box.x : 0);
        if (needed.x <= box.x + 0.5f && needed.y <= box.y + 0.5f) break;
        size = std::max(smallest, size * 0.9f);
    }
    return size;
}

void Text::Draw(IRenderer& renderer, const DrawContext& context) {
    if (text.empty()) return;
    TextStyle style;
    const Rect rect = context.ScreenRect();
    style.size = FittedSize(renderer, {rect.width, rect.height}, context.placement.scale.y);
    style.color = DrawColor(context);
    if (outline) {
        Color o = *outline;
        o.a *= context.alpha * tint.a;
        style.outline = o;
    }
    style.align = alignment;
    style.wrap = wrap;
    renderer.DrawText(text, rect, style);
}

}  // namespace twinless
