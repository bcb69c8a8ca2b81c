/*
 * Keeps a value between 0 and 1 in step with a fill node, a handle node and a listener event.
 * Pointer presses and drags are turned into a fraction of the node's width and go through
 * SetValue, which redraws and then notifies.
 */
#include "platform/ui/Slider.h"

#include <algorithm>

namespace twinless {

void Slider::SetValue(float newValue) {
    newValue = std::clamp(newValue, 0.0f, 1.0f);
    // The test comes after clamping, so dragging on past an end, where the value stays 1, notifies
    // nobody again.
    if (newValue == value) return;
    value = newValue;
    UpdateVisuals();
    onValueChanged.Notify(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
    value = std::clamp(newValue, 0.0f, 1.0f);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    if (Node* node = fill.Get()) {
        // The fill keeps the height its owner gave it (a track thinner than the touch area).
        node->SetAnchors({0, node->AnchorMin().y}, {value, node->AnchorMax().y});
        node->SetSizeDelta({0, 0});
        node->SetLocalPosition({0, 0});
    }
    if (Node* node = handle.Get()) {
        node->SetAnchors({value, 0}, {value, 1});
        node->SetLocalPosition({0, 0});
    }
}

void Slider::SetFromPointer(Vec2 screen) {
    Rect rect = GetNode().WorldRect();
    if (rect.width <= 0) return;
    // With the rect at x 100 and 200 wide, a pointer at x 150 gives 0.25.
    SetValue((screen.x - rect.x) / rect.width);
}

void Slider::OnPointerDown(const PointerData& data) {
    if (interactable) SetFromPointer(data.position);
}

void Slider::OnPointerUp(const PointerData&) {
    dragging = false;
}

void Slider::OnBeginDrag(const PointerData& data) {
    if (!interactable) return;
    dragging = true;
    SetFromPointer(data.position);
}

void Slider::OnDrag(const PointerData& data) {
    if (interactable && dragging) SetFromPointer(data.position);
}

void Slider::OnEndDrag(const PointerData&) {
    dragging = false;
}

}  // namespace twinless
