#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "platform/media/PerceptualBlend.h"

namespace twinless {

void Image::DrawBlendedGradient(IRenderer& renderer, const std::vector<Color>& stops,
                                const Rect& rect, Color drawColor, float corner) {
    // Where the texture filter would put each row: row i (from the bottom) at the centre of its
    // texel, the first and last colours held over the half texel beyond. Between two centres the
    // blend is made of thin strips whose edges are blended perceptually.
    constexpr int kStripsPerStep = 12;
    const int n = int(stops.size());
    auto yAt = [&](float fromBottom) { return rect.y + rect.height * (1 - fromBottom); };
    auto tinted = [&](Color c) { return Multiply(c, drawColor); };
    // Rounded at one end only, a shade may be as short as its corners.
    const bool bothEnds = gradientTopCorners && gradientBottomCorners;
    const float radius =
        std::min({corner, rect.width / 2, bothEnds ? rect.height / 2 : rect.height});
    auto strip = [&](const Rect& part, Color top, Color bottom) {
        if (radius > 0)
            DrawRoundedStrip(renderer, part, rect, radius, top, bottom);
        else
            renderer.DrawVerticalBlend(part, top, bottom);
    };
    strip({rect.x, yAt(1), rect.width, yAt((n - 0.5f) / n) - yAt(1)}, tinted(stops[n - 1]),
          tinted(stops[n - 1]));
    for (int i = n - 2; i >= 0; --i) {
        for (int k = kStripsPerStep - 1; k >= 0; --k) {
            const float t0 = float(k) / kStripsPerStep, t1 = float(k + 1) / kStripsPerStep;
            const float top = yAt((i + 0.5f + t1) / n), bottom = yAt((i + 0.5f + t0) / n);
            strip({rect.x, top, rect.width, bottom - top},
                  tinted(BlendPerceptual(stops[i], stops[i + 1], t1)),
                  tinted(BlendPerceptual(stops[i], stops[i + 1], t0)));
        }
    }
    strip({rect.x, yAt(0.5f / n), rect.width, yAt(0) - yAt(0.5f / n)}, tinted(stops[0]),
          tinted(stops[0]));
}

void Image::DrawRoundedStrip(IRenderer& renderer, const Rect& part, const Rect& whole, float radius,
                             Color top, Color bottom) {
    // Rows within `radius` of a rounded edge are drawn a pixel at a time, each as wide as the
    // rounded rectangle is at the row's outer edge, so no pixel falls outside the corner's arc.
    const float topBand = gradientTopCorners ? whole.y + radius : whole.y;
    const float bottomBand =
        gradientBottomCorners ? whole.y + whole.height - radius : whole.y + whole.height;
    const float partBottom = part.y + part.height;
    auto colourAt = [&](float y) {
        const float t = part.height > 0 ? (y - part.y) / part.height : 0;
        return Color{top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t,
                     top.b + (bottom.b - top.b) * t, top.a + (bottom.a - top.a) * t};
    };
    auto inset = [&](float fromEdge) {
        const float d = std::clamp(radius - fromEdge, 0.0f, radius);
        return radius - std::sqrt(radius * radius - d * d);
    };
    float y = part.y;
    while (y < partBottom - 1e-4f) {
        float next = partBottom;
        float cut = 0;
        if (y < topBand) {
            next = std::min({partBottom, topBand, std::floor(y) + 1});
            cut = inset(y - whole.y);
        } else if (partBottom > bottomBand) {
            if (y < bottomBand) {
                next = bottomBand;
            } else {
                next = std::min(partBottom, std::floor(y) + 1);
                cut = inset(whole.y + whole.height - next);
            }
        } else {
            next = std::min(partBottom, bottomBand);
        }
        if (next <= y) next = std::min(partBottom, y + 1);
        if (whole.width > 2 * cut)
            renderer.DrawVerticalBlend({part.x + cut, y, part.width - 2 * cut, next - y},
                                       colourAt(y), colourAt(next));
        y = next;
    }
}

void Image::DrawSliced(IRenderer& renderer, const Sprite& from, const Rect& rect, float corner,
                       float border, Color drawColor, bool plainMiddle, float keepEdge) {
    const float r = std::max(0.0f, std::min({corner, rect.width / 2, rect.height / 2}));
    const float xs[4] = {rect.x, rect.x + r, rect.x + rect.width - r, rect.x + rect.width};
    const float ys[4] = {rect.y, rect.y + r, rect.y + rect.height - r, rect.y + rect.height};
    const Rect& uv = from.uv;
    const float us[4] = {uv.x, uv.x + uv.width * border, uv.x + uv.width * (1 - border),
                         uv.x + uv.width};
    const float vs[4] = {uv.y, uv.y + uv.height * border, uv.y + uv.height * (1 - border),
                         uv.y + uv.height};
    // With a plate over the middle, an edge keeps only its outer `keepEdge` pixels (the texture
    // cut in proportion): the rest would be drawn and covered.
    const bool covered = keepEdge >= 0;
    const float keep = r > 0 ? std::min(1.0f, keepEdge / r) : 1.0f;
    Sprite piece = from;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            Rect part{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            if (part.width <= 0 || part.height <= 0) continue;
            if (row == 1 && column == 1) {
                if (covered) continue;
                if (plainMiddle) {
                    renderer.DrawSprite(nullptr, part, drawColor, nullptr);
                    continue;
                }
            }
            piece.uv = {us[column], vs[row], us[column + 1] - us[column], vs[row + 1] - vs[row]};
            if (covered && (row == 1) != (column == 1)) {
                if (column == 0) part.width *= keep, piece.uv.width *= keep;
                if (row == 0) part.height *= keep, piece.uv.height *= keep;
                if (column == 2) {
                    part.x += part.width * (1 - keep), part.width *= keep;
                    piece.uv.x += piece.uv.width * (1 - keep), piece.uv.width *= keep;
                }
                if (row == 2) {
                    part.y += part.height * (1 - keep), part.height *= keep;
                    piece.uv.y += piece.uv.height * (1 - keep), piece.uv.height *= keep;
                }
            }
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
    if (roundFill && rect.width < rect.height) {
        // The disc of the fill's width, centred on the track's height.
        rect.y += (rect.height - rect.width) / 2;
        rect.height = rect.width;
        if (rect.width <= 0) return;
    }
    const float scale = context.placement.scale.y;
    const Color drawColor = DrawColor(context);
    const bool plainMiddle = sliceSolidMiddle && !material && sprite && sprite->texture != 0;
    if (shadow && shadow->texture != 0) {
        Color c = shadowColor;
        c.a *= context.alpha * color.a * tint.a;
        const float blur = shadowBlur * scale;
        const Rect spread{rect.x - blur, rect.y - blur + shadowDrop * scale, rect.width + 2 * blur,
                          rect.height + 2 * blur};
        // Under an opaque plate the shadow shows only outside it: its middle and the inner part
        // of its edges are left out (it reaches at most the blur and the drop beyond the plate,
        // and two pixels more cover the plate's soft edge).
        const bool opaque = plainMiddle && drawColor.a >= 1 && sliceCorner > 0;
        const float keep = opaque ? blur + std::abs(shadowDrop) * scale + 2 : -1;
        if (c.a > 0)
            DrawSliced(renderer, *shadow, spread, sliceCorner * scale + 2 * blur, 0.5f, c, false,
                       keep);
    }
    if (rimWidth > 0 && sprite && sprite->texture != 0 && sliceCorner > 0) {
        const float fade = context.alpha * color.a * tint.a;
        // Under an opaque plate a ring shows only outside it: its edges keep their outer part.
        const bool opaque = plainMiddle && drawColor.a >= 1;
        auto ring = [&](float width, Color c) {
            c.a *= fade;
            const float by = width * scale;
            const Rect grown{rect.x - by, rect.y - by, rect.width + 2 * by, rect.height + 2 * by};
            if (c.a > 0)
                DrawSliced(renderer, *sprite, grown, sliceCorner * scale + by, sliceBorder, c,
                           plainMiddle, opaque ? by + 2 : -1);
        };
        if (edgeWidth > 0) ring(rimWidth + edgeWidth, edgeColor);
        ring(rimWidth, rimColor);
    }
    if (sprite && sprite->gradient.size() >= 2 && !material) {
        DrawBlendedGradient(renderer, sprite->gradient, rect, drawColor, gradientCorner * scale);
        return;
    }
    if (sprite && sprite->texture != 0 && sliceCorner > 0) {
        DrawSliced(renderer, *sprite, rect, sliceCorner * scale, sliceBorder, drawColor,
                   plainMiddle, hollow >= 0 ? hollow * scale + 2 : -1);
        return;
    }
    renderer.DrawSprite(sprite.get(), rect, drawColor, material.get());
}

}  // namespace twinless
