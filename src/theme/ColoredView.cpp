/*
 * Keeps views registered with a colour context while they are enabled, and turns each palette into
 * colours on images, labels and switches. Start finds the context, stores it and registers;
 * OnDisable and OnEnable then leave and rejoin through that stored reference. The context calls
 * DisplayColors from within registration and again at each palette change, so what a view paints
 * has to be in place before it registers.
 */
#include "theme/ColoredView.h"

#include "platform/core/Engine.h"

namespace twinless {

void PaintImage(const Ref<Image>& image, Color32 color) {
    if (Image* target = image.Get()) target->SetColor(color.ToColor());
}

void ColoredView::DisplayColors(const ColorSettings&) {}

void ColoredView::Start() {
    if (contextManager) return;  // joined when it was first enabled
    ColorContextManager* context = FindColorContext(*this);
    contextManager = context ? *context : GetEngine().Require<ColorContextManager>();
    contextManager->Subscribe(*this);
}

void ColoredView::OnEnable() {
    // The first enabling comes before Start, when no context is known yet unless the view found
    // it when it woke.
    if (ColorContextManager* context = contextManager.Get()) context->Subscribe(*this);
}

void ColoredView::OnDisable() {
    if (ColorContextManager* context = contextManager.Get()) context->Unsubscribe(*this);
}

// The label is fetched before the base Start, because registering there calls DisplayColors at
// once; in the other order that first paint would find no label and be skipped.
void ColoredText::Start() {
    coloredText = GetComponent<Text>();
    ColoredView::Start();
}

void ColoredText::DisplayColors(const ColorSettings& colorSettings) {
    if (Text* label = coloredText.Get())
        label->SetColor(colorSettings.ColorGivenRelation(colorType).ToColor());
}

void ColoredTextPro::DisplayColors(const ColorSettings& colorSettings) {
    Text& label = *text;
    label.SetColor(colorSettings.ColorGivenRelation(faceRelation).ToColor());
    label.SetOutline(colorSettings.ColorGivenRelation(outlineRelation).ToColor());
}

void ColoredButton::DisplayColors(const ColorSettings& colorSettings) {
    const Color32 fill =
        buttonType == ButtonType::Negitive ? colorSettings.negitiveAccent : colorSettings.accent;
    background->SetColor(fill.ToColor());
    if (Image* image = icon.Get()) image->SetColor(colorSettings.highlight.ToColor());
    if (Text* label = text.Get()) label->SetColor(colorSettings.highlight.ToColor());
}

void ColoredSwitch::DisplayColors(const ColorSettings& colorSettings) {
    Switch* shown = toggle.Get();
    if (!shown) return;
    // Only red, green and blue come from the palette: the alpha set next replaces the slot's own
    // and is not multiplied with it.
    Color off = colorSettings.darkBase.ToColor();
    off.a = 0.55f;
    shown->SetColors(colorSettings.accent.ToColor(), off);
}

void ColoredMenuBackground::DisplayColors(const ColorSettings& colorSettings) {
    Color dimmed = colorSettings.darkBase.ToColor();
    dimmed.a = backgroundAlpha;
    backgroundImage->SetColor(dimmed);
}

}  // namespace twinless
