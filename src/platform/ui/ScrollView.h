#pragma once
// ScrollView: drags its content node inside a viewport node (the content must be a child of the
// viewport; the viewport is the scroll view's own node unless set, and usually carries a RectMask
// to clip). The content is kept covering the viewport: it cannot be dragged past its edges, and
// content smaller than the viewport rests at the top left. After a drag the content glides on
// and slows down (inertia), in unscaled time, so lists scroll while the game is paused.
// Disabling the component (SetEnabled(false)) stops it from reacting to drags.
#include "platform/core/Node.h"
#include "platform/ui/Pointer.h"

namespace twinless {

class ScrollView : public Component, public IDragHandler {
  public:
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;  // fraction of the speed left after one second

    Node* Content() const { return content.Get(); }
    void SetContent(Node* node) { content = node; }
    Node* Viewport() const { return viewport ? viewport.Get() : &GetNode(); }
    void SetViewport(Node* node) { viewport = node; }
    Vec2 Velocity() const { return velocity; }
    void StopMovement() { velocity = {0, 0}; }
    bool IsDragging() const { return dragging; }

    // How far the content is scrolled: 0 at the top (left), 1 at the bottom (right).
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);

    void OnBeginDrag(const PointerData& data) override;
    void OnDrag(const PointerData& data) override;
    void OnEndDrag(const PointerData& data) override;

  protected:
    void Update() override;
    void OnDisable() override;

  private:
    void MoveBy(Vec2 units);
    // Moves the content back inside its limits; returns the correction applied.
    Vec2 Clamp();

    Ref<Node> content;
    Ref<Node> viewport;
    Vec2 velocity;
    bool dragging = false;
};

}  // namespace twinless
