#pragma once
// Graphic: a component that draws in its node's rectangle (Image, Text, particles). Its colour is
// the game's (set by views and animators); the tint is the widget's own (a button's pressed tint)
// and multiplies it. A graphic with raycastTarget set takes pointer input: the topmost one under
// the pointer receives it (see UiSystem).
#include "platform/core/Component.h"
#include "platform/core/Node.h"
#include "platform/media/Color.h"

namespace twinless {

class IRenderer;

// What a graphic needs to draw itself.
struct DrawContext {
    Placement placement;  // the node's place on the screen
    float alpha = 1;      // product of the canvas groups above
    Rect ScreenRect() const { return placement.ScreenRect(); }
};

inline Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

class Graphic : public Component {
  public:
    Graphic() { uiRoles |= graphicRole; }

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float value) { color.a = value; }
    Color Tint() const { return tint; }
    void SetTint(Color value) { tint = value; }
    bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }

    // The colour to draw with: colour x tint, alpha x canvas groups.
    Color DrawColor(const DrawContext& context) const {
        Color c = Multiply(color, tint);
        c.a *= context.alpha;
        return c;
    }
    virtual void Draw(IRenderer& renderer, const DrawContext& context) = 0;

  protected:
    Color color{};
    Color tint{};
    bool raycastTarget = true;
};

}  // namespace twinless
