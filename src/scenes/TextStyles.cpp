#include "scenes/TextStyles.h"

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
    return 28 * kUnitsPerReferencePixel;
}

Color Ink() {
    return Color::FromBytes(0x2e, 0x2a, 0x47);
}

Color InkOutline() {
    Color ink = Ink();
    ink.a = 0.85f;
    return ink;
}

Text& Style(Text& text, TextRole role) {
    text.SetFontSize(TextSize(role));
    text.SetOutline(InkOutline());
    return text;
}

}  // namespace twinless
