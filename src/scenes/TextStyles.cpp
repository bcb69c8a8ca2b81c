/*
 * Turns a text role into a size in canvas units and an ink outline. OnLightPlate overrides that
 * outline, so it must come after Style, which would put the ring back. StepUp works on any size,
 * not just a role's.
 */
#include "scenes/TextStyles.h"

#include <iterator>

namespace twinless {

float TextSize(TextRole role) {
    switch (role) {
        case TextRole::Title:
            return 64 * kUnitsPerReferencePixel;
        case TextRole::Heading:
            return 44 * kUnitsPerReferencePixel;
        case TextRole::Button:
        case TextRole::Number:
            return 36 * kUnitsPerReferencePixel;
        case TextRole::Body:
            return 28 * kUnitsPerReferencePixel;
    }
    // Reached only by a value outside the enumerators, which gets the body size.
    return 28 * kUnitsPerReferencePixel;
}

float StepUp(float units, bool larger) {
    if (!larger) return units;
    // The type scale in reference pixels, each step with the one above it.
    static constexpr float scale[][2] = {{24, 28}, {28, 36}, {36, 44}, {44, 64}, {64, 80}};
    const float px = units / kUnitsPerReferencePixel;
    // Handled apart because the loop reads the row before its own: 12 px becomes 14.
    if (px <= scale[0][0]) return units * scale[0][1] / scale[0][0];
    for (size_t i = 1; i < std::size(scale); ++i)
        if (px <= scale[i][0]) {
            // How far px lies between two steps: 32 is halfway from 28 to 36, so it becomes 40.
            const float t = (px - scale[i - 1][0]) / (scale[i][0] - scale[i - 1][0]);
            return (scale[i - 1][1] + t * (scale[i][1] - scale[i - 1][1])) *
                   kUnitsPerReferencePixel;
        }
    // Past the last step its ratio carries on, so 72 px becomes 90.
    return units * 80.0f / 64.0f;
}

Color Ink() {
    return Color::FromBytes(0x2e, 0x2a, 0x47);
}

Color InkOutline() {
    return Ink();
}

Text& Style(Text& text, TextRole role) {
    text.SetFontSize(TextSize(role));
    text.SetOutline(InkOutline());
    return text;
}

Text& OnLightPlate(Text& text) {
    text.SetColor(Ink());
    text.SetOutline(std::nullopt);
    return text;
}

}  // namespace twinless
