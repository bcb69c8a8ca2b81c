#include "platform/ui/Image.h"

#include <algorithm>

#include "platform/media/PerceptualBlend.h"

namespace twinless {

void Image::DrawBlendedGradient(IRenderer& renderer, const std::vector<Color>& stops,
                                const Rect& rect, Color drawColor) {
    // Where the texture filter would put each row: row i (from the bottom) at the centre of its
    // texel, the first and last colours held over the half texel beyond. Between two centres the
    // blend is made of thin strips whose edges are blended perceptually.
    constexpr int kStripsPerStep = 12;
    const int n = int(stops.size());
    auto yAt = [&](float fromBottom) { return rect.y + rect.height * (1 - fromBottom); };
    auto tinted = [&](Color c) { return Multiply(c, drawColor); };
    renderer.DrawVerticalBlend({rect.x, yAt(1), rect.width, yAt((n - 0.5f) / n) - yAt(1)},
                               tinted(stops[n - 1]), tinted(stops[n - 1]));
    for (int i = n - 2; i >= 0; --i) {
        for (int k = kStripsPerStep - 1; k >= 0; --k) {
            const float t0 = float(k) / kStripsPerStep, t1 = float(k + 1) / kStripsPerStep;
            const float top = yAt((i + 0.5f + t1) / n), bottom = yAt((i + 0.5f + t0) / n);
            renderer.DrawVerticalBlend({rect.x, top, rect.width, bottom - top},
                                       tinted(BlendPerceptual(stops[i], stops[i + 1], t1)),
                                       tinted(BlendPerceptual(stops[i], stops[i + 1], t0)));
        }
    }
    renderer.DrawVerticalBlend({rect.x, yAt(0.5f / n), rect.width, yAt(0) - yAt(0.5f / n)},
                               tinted(stops[0]), tinted(stops[0]));
}

void Image::DrawSliced(IRenderer& renderer, const Sprite& from, const Rect& rect, float corner,
                       float border, Color drawColor) {
    const float r = std::max(0.0f, std::min({corner, rect.width / 2, rect.height / 2}));
    const float xs[4] = {rect.x, rect.x + r, rect.x + rect.width - r, rect.x + rect.width};
    const float ys[4] = {rect.y, rect.y + r, rect.y + rect.height - r, rect.y + rect.height};
    const Rect& uv = from.uv;
    const float us[4] = {uv.x, uv.x + uv.width * border, uv.x + uv.width * (1 - border),
                         uv.x + uv.width};
    const float vs[4] = {uv.y, uv.y + uv.height * border, uv.y + uv.height * (1 - border),
                         uv.y + uv.height};
    Sprite piece = from;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const Rect part{xs[column], ys[row], xs[column + 1] - xs[column],
                            ys[row + 1] - ys[row]};
            if (part.width <= 0 || part.height <= 0) continue;
            piece.uv = {us[column], vs[row], us[column + 1] - us[column], vs[row + 1] - vs[row]};
            renderer.DrawSprite(&piece, part, drawColor, material.get());
        }
}

void Image::Draw(IRenderer& renderer, const DrawContext& context) {
    Rect rect = context.ScreenRect();
    if (preserveAspect && sprite && sprite->size.x > 0 && sprite->size.y > 0 && rect.width > 0 &&
        rect.height > 0) {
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
    const float scale = context.placement.scale.y;
    if (shadow && shadow->texture != 0) {
        Color c = shadowColor;
        c.a *= context.alpha * color.a * tint.a;
        const float blur = shadowBlur * scale;
        const Rect spread{rect.x - blur, rect.y - blur + shadowDrop * scale, rect.width + 2 * blur,
                          rect.height + 2 * blur};
        if (c.a > 0) DrawSliced(renderer, *shadow, spread, sliceCorner * scale + 2 * blur, 0.5f, c);
    }
    if (rimWidth > 0 && sprite && sprite->texture != 0 && sliceCorner > 0) {
        const float fade = context.alpha * color.a * tint.a;
        auto ring = [&](float width, Color c) {
            c.a *= fade;
            const float by = width * scale;
            const Rect grown{rect.x - by, rect.y - by, rect.width + 2 * by, rect.height + 2 * by};
            if (c.a > 0)
                DrawSliced(renderer, *sprite, grown, sliceCorner * scale + by, sliceBorder, c);
        };
        if (edgeWidth > 0) ring(rimWidth + edgeWidth, edgeColor);
        ring(rimWidth, rimColor);
    }
    if (sprite && sprite->gradient.size() >= 2 && !material) {
        DrawBlendedGradient(renderer, sprite->gradient, rect, DrawColor(context));
        return;
    }
    if (sprite && sprite->texture != 0 && sliceCorner > 0) {
        DrawSliced(renderer, *sprite, rect, sliceCorner * scale, sliceBorder, DrawColor(context));
        return;
    }
    renderer.DrawSprite(sprite.get(), rect, DrawColor(context), material.get());
}

}  // namespace twinless
