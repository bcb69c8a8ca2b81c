#pragma once
// Slider: a value from 0 to 1 set by pressing or dragging along its node's width. The fill node
// (if set) is stretched from the left to the value, the handle node (if set) is anchored at it.
// OnValueChanged runs when the value changes, from the pointer or from SetValue.
#include "platform/core/Event.h"
#include "platform/core/Node.h"
#include "platform/ui/Pointer.h"

namespace twinless {

class Slider : public Component, public IPointerPressHandler, public IDragHandler {
  public:
    float Value() const { return value; }
    void SetValue(float newValue);  // notifies when the value changes
    void SetValueWithoutNotify(float newValue);
    Event<float>& OnValueChanged() { return onValueChanged; }
    bool Interactable() const { return interactable; }
    void SetInteractable(bool v) { interactable = v; }
    void SetFill(Node* node) {
        fill = node;
        UpdateVisuals();
    }
    void SetHandle(Node* node) {
        handle = node;
        UpdateVisuals();
    }
    bool IsDragging() const { return dragging; }

    void OnPointerDown(const PointerData& data) override;
    void OnPointerUp(const PointerData& data) override;
    void OnBeginDrag(const PointerData& data) override;
    void OnDrag(const PointerData& data) override;
    void OnEndDrag(const PointerData& data) override;

  protected:
    void Awake() override { UpdateVisuals(); }

  private:
    void SetFromPointer(Vec2 screen);
    void UpdateVisuals();

    float value = 0;
    bool interactable = true;
    bool dragging = false;
    Ref<Node> fill;
    Ref<Node> handle;
    Event<float> onValueChanged;
};

}  // namespace twinless
