#pragma once
// Button: calls its click callbacks when tapped while interactable. It tints its target graphic
// (the graphic on its node unless set): normal, pressed while held, disabled when not
// interactable. A non-interactable button still catches the tap (nothing behind it gets it).
// Pressing eases in: in 60 ms the button darkens to the pressed tint and shrinks to 0.96 of its
// size; on release it comes back in 120 ms (real time, so paused menus press the same).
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
    Color pressedTint{0.88f, 0.88f, 0.88f, 1};  // 12 % darker
    float pressedScale = 0.96f;
    static constexpr float kPressSeconds = 0.06f;
    static constexpr float kReleaseSeconds = 0.12f;
    Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};
    bool IsPressed() const { return pressed; }
    // How far the press has come: 0 at rest, 1 fully pressed.
    float PressAmount() const { return press; }

    // What a tap does: the callbacks run if the button is interactable and active.
    void Click();

    void OnPointerDown(const PointerData& data) override;
    void OnPointerUp(const PointerData& data) override;
    void OnPointerClick(const PointerData& data) override;

  protected:
    void Awake() override;
    void OnDisable() override;
    void Update() override;

  private:
    void ApplyTint();
    void ApplyScale();

    Event<> onClick;
    Ref<Graphic> targetGraphic;
    bool interactable = true;
    bool pressed = false;
    float press = 0;
    bool scaled = false;  // the node's scale is the press's, restScale the one to go back to
    Vec2 restScale{1, 1};
};

}  // namespace twinless
