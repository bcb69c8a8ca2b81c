/*
 * Draws a label in its node's rectangle, picking the outline that stands out more from the face
 * and shrinking the type until the text fits. Draw asks FittedSize for the size, which tries sizes
 * through Fits and WidestWord and remembers its last answer, as measuring text on each frame would
 * be wasteful.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace twinless {

namespace {
// The relative luminance of the common accessibility guidelines.
float Luminance(Color c) {
    auto linear = [](float v) {
        return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}
float Contrast(Color a, Color b) {
    const float la = Luminance(a), lb = Luminance(b);
    // The larger luminance goes on top, so the order of the arguments does not matter: black and
    // white give 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}
}  // namespace

std::optional<Color> Text::Outline() const {
    if (outline && darkFaceOutline && Contrast(color, *darkFaceOutline) > Contrast(color, *outline))
        return darkFaceOutline;
    return outline;
}

float Text::WidestWord(IRenderer& renderer, float size, float width) const {
    // Most labels fit on one line: one measure settles them.
    const float whole = renderer.MeasureText(text, size, 0).x;
    // This may be wider than the widest word, but callers only compare the result with the width,
    // and a text that fits whole has no word that does not.
    if (whole <= width + 0.5f) return whole;
    float widest = 0;
    size_t from = 0;
    while (from < text.size()) {
        size_t end = text.find_first_of(" \n", from);
        if (end == std::string::npos) end = text.size();
        if (end > from)
            widest = std::max(
                widest,
                renderer.MeasureText(std::string_view(text).substr(from, end - from), size, 0).x);
        from = end + 1;
    }
    return widest;
}

bool Text::Fits(IRenderer& renderer, float size, Vec2 box) const {
    const Vec2 needed = renderer.MeasureText(text, size, wrap ? box.x : 0);
    if (needed.x > box.x + 0.5f || needed.y > box.y + 0.5f) return false;
    // Wrapped text can measure within the box because a long word was broken, so the words are
    // checked on their own.
    return !wrap || WidestWord(renderer, size, box.x) <= box.x + 0.5f;
}

float Text::FittedSize(IRenderer& renderer, Vec2 box, float scale) const {
    float size = fontSize * scale;
    const float smallest = std::min(size, smallestSize * scale);
    if (smallestSize <= 0 || box.x <= 0 || box.y <= 0) return size;
    if (fitted.renderer == &renderer && fitted.text == text && fitted.box.x == box.x &&
        fitted.box.y == box.y && fitted.scale == scale && fitted.fontSize == fontSize &&
        fitted.smallestSize == smallestSize && fitted.wrap == wrap)
        return fitted.size;
    // A few steps of a tenth each, down to the smallest size.
    for (int step = 0; step < 10 && size > smallest; ++step) {
        // From 64 with a smallest size of 40 the sizes tried are 64, 57.6, 51.84, 46.66 and 41.99;
        // then 40 is taken without measuring.
        if (Fits(renderer, size, box)) break;
        size = std::max(smallest, size * 0.9f);
    }
    fitted = {&renderer, text, box, scale, fontSize, smallestSize, size, wrap};
    return size;
}

bool Text::BreaksAWord(IRenderer& renderer, Vec2 box, float scale) const {
    if (!wrap || text.empty()) return false;
    return WidestWord(renderer, FittedSize(renderer, box, scale), box.x) > box.x + 0.5f;
}

void Text::Draw(IRenderer& renderer, const DrawContext& context) {
    if (text.empty()) return;
    TextStyle style;
    const Rect rect = context.ScreenRect();
    style.size = FittedSize(renderer, {rect.width, rect.height}, context.placement.scale.y);
    style.color = DrawColor(context);
    if (const std::optional<Color> drawn = Outline()) {
        Color o = *drawn;
        // The outline fades with the canvas groups and the tint, as its colour does not pass
        // through DrawColor.
        o.a *= context.alpha * tint.a;
        style.outline = o;
    }
    style.align = alignment;
    style.wrap = wrap;
    renderer.DrawText(text, rect, style);
}

}  // namespace twinless
