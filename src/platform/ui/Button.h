#pragma once
// Button: calls its click callbacks when tapped while interactable. It tints its target graphic
// (the graphic on its node unless set): normal, pressed while held, disabled when not
// interactable. A non-interactable button still catches the tap (nothing behind it gets it).
#include "platform/core/Event.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Pointer.h"

namespace twinless {

class Button : public Component, public IPointerPressHandler, public IPointerClickHandler {
public:
    Event<>& OnClick() { return onClick; }
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    Graphic* TargetGraphic() const { return targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic);
    Color normalTint{1, 1, 1, 1};
    Color pressedTint{0.78f, 0.78f, 0.78f, 1};
    Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};
    bool IsPressed() const { return pressed; }

    // What a tap does: the callbacks run if the button is interactable and active.
    void Click();

    void OnPointerDown(const PointerData& data) override;
    void OnPointerUp(const PointerData& data) override;
    void OnPointerClick(const PointerData& data) override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void ApplyTint();

    Event<> onClick;
    Ref<Graphic> targetGraphic;
    bool interactable = true;
    bool pressed = false;
};

}  // namespace twinless
