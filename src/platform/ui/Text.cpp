#include "platform/ui/Text.h"

namespace twinless {

void Text::Draw(IRenderer& renderer, const DrawContext& context) {
    if (text.empty()) return;
    TextStyle style;
    style.size = fontSize * context.placement.scale.y;
    style.color = DrawColor(context);
    if (outline) {
        Color o = *outline;
        o.a *= context.alpha * tint.a;
        style.outline = o;
    }
    style.align = alignment;
    style.wrap = wrap;
    renderer.DrawText(text, context.ScreenRect(), style);
}

}  // namespace twinless
