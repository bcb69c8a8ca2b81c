#pragma once
// Coloured views: scene components painted by the colour context while they are enabled. A view
// finds the context when it starts and registers (painted at once); it deregisters when disabled
// and registers again, painted with the current palette, when enabled again. A disabled view
// therefore misses palette changes and catches up when it comes back. A view being destroyed is
// disabled first and so leaves the context's list.
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Switch.h"
#include "platform/ui/Text.h"
#include "theme/ColorContextManager.h"
#include "theme/IColoredByContext.h"

namespace twinless {

// Paints an image, when there is one, in one colour of the palette.
void PaintImage(const Ref<Image>& image, Color32 color);

class ColoredView : public Component, public IColoredByContext {
  public:
    // Paints nothing: subclasses paint their elements.
    void DisplayColors(const ColorSettings& colorSettings) override;
    ColorContextManager* ContextManager() const { return contextManager.Get(); }

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<ColorContextManager> contextManager;
};

// A text label on the same node, in one palette slot.
class ColoredText : public ColoredView {
  public:
    ColorRelation colorType = ColorRelation::highlight;
    void DisplayColors(const ColorSettings& colorSettings) override;

  protected:
    void Start() override;

  private:
    Ref<Text> coloredText;
};

// A styled label: its face and its outline each in a palette slot.
class ColoredTextPro : public ColoredView {
  public:
    Ref<Text> text;
    ColorRelation faceRelation = ColorRelation::highlight;
    ColorRelation outlineRelation = ColorRelation::darkBase;
    void DisplayColors(const ColorSettings& colorSettings) override;
};

enum class ButtonType : int32_t { Positive = 0, Negitive = 1 };

// A button: its background in the accent (the negative accent for destructive buttons), its icon
// and label, when it has them, in the highlight.
class ColoredButton : public ColoredView {
  public:
    Ref<Image> background;
    Ref<Image> icon;  // may be empty
    Ref<Text> text;   // may be empty
    ButtonType buttonType = ButtonType::Positive;
    void DisplayColors(const ColorSettings& colorSettings) override;
};

// A switch: its track filled with the accent when on, the dark base, dimmed, when off.
class ColoredSwitch : public ColoredView {
  public:
    Ref<Switch> toggle;
    void DisplayColors(const ColorSettings& colorSettings) override;
};

// A dimming layer behind menus: the dark base at a quarter opacity.
class ColoredMenuBackground : public ColoredView {
  public:
    static constexpr float backgroundAlpha = 0.25f;
    Ref<Image> backgroundImage;
    void DisplayColors(const ColorSettings& colorSettings) override;
};

}  // namespace twinless
