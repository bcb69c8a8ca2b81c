/*
 * Pointer events only set the pressed flag; Update then moves the press amount towards it, and
 * ApplyScale and ApplyTint derive the look from that amount. Clicks arrive separately and do not
 * wait for the easing.
 */
#include "platform/ui/Button.h"

#include <algorithm>

#include "platform/core/Time.h"

namespace twinless {

void Button::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
    ApplyTint();
}

void Button::OnDisable() {
    pressed = false;
    // Must be zero before ApplyScale, which then restores the rest scale at once.
    press = 0;
    ApplyScale();
    ApplyTint();
}

void Button::Update() {
    const float target = pressed ? 1.0f : 0.0f;
    if (press == target) return;
    // A frame of 0.015 s moves the press by 0.25 going down and by 0.125 coming back.
    const float step = GetTime().UnscaledDeltaTime() / (pressed ? kPressSeconds : kReleaseSeconds);
    press = pressed ? std::min(1.0f, press + step) : std::max(0.0f, press - step);
    ApplyScale();
    ApplyTint();
}

void Button::ApplyScale() {
    Node& node = GetNode();
    // The rest scale is taken once per press; reading it again while shrunk would compound the
    // shrinking.
    if (press > 0 && !scaled) {
        restScale = node.LocalScale();
        scaled = true;
    }
    if (!scaled) return;
    // Half pressed at 0.96 gives 0.98.
    const float factor = 1 + (pressedScale - 1) * press;
    node.SetLocalScale({restScale.x * factor, restScale.y * factor});
    if (press <= 0) scaled = false;
}

void Button::SetInteractable(bool value) {
    interactable = value;
    if (!interactable) pressed = false;
    ApplyTint();
}

void Button::SetTargetGraphic(Graphic* graphic) {
    targetGraphic = graphic;
    ApplyTint();
}

void Button::ApplyTint() {
    if (Graphic* graphic = targetGraphic.Get()) {
        const Color& a = normalTint;
        const Color& b = pressedTint;
        const float t = press;
        graphic->SetTint(!interactable ? disabledTint
                                       : Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t,
                                               a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t});
    }
}

void Button::Click() {
    if (!interactable || !IsActiveAndEnabled()) return;
    onClick.Notify();
}

void Button::OnPointerDown(const PointerData&) {
    if (!interactable) return;
    pressed = true;
    ApplyTint();
}

void Button::OnPointerUp(const PointerData&) {
    // Not guarded by interactable, so a release is noted even if the button was switched off
    // meanwhile.
    pressed = false;
    ApplyTint();
}

void Button::OnPointerClick(const PointerData&) {
    Click();
}

}  // namespace twinless
