#include "platform/ui/Image.h"

namespace twinless {

void Image::Draw(IRenderer& renderer, const DrawContext& context) {
    Rect rect = context.ScreenRect();
    if (preserveAspect && sprite && sprite->size.x > 0 && sprite->size.y > 0 && rect.width > 0 && rect.height > 0) {
        float aspect = sprite->size.x / sprite->size.y;
        if (rect.width / rect.height > aspect) {
            float width = rect.height * aspect;
            rect.x += (rect.width - width) / 2;
            rect.width = width;
        } else {
            float height = rect.width / aspect;
            rect.y += (rect.height - height) / 2;
            rect.height = height;
        }
    }
    renderer.DrawSprite(sprite.get(), rect, DrawColor(context), material.get());
}

}  // namespace twinless
