#include "platform/ui/Button.h"

namespace twinless {

void Button::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
    ApplyTint();
}

void Button::OnDisable() {
    pressed = false;
    ApplyTint();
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
        graphic->SetTint(!interactable ? disabledTint : pressed ? pressedTint : normalTint);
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
    pressed = false;
    ApplyTint();
}

void Button::OnPointerClick(const PointerData&) { Click(); }

}  // namespace twinless
