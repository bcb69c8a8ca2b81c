#pragma once
// Pointer input as components receive it. The UI raycasts a press to the topmost graphic that
// takes input; the press goes to the nearest component on that node or its ancestors that
// handles presses or clicks. A release over the same handler's subtree, without a drag in between,
// is a click. Moving more than DragThreshold pixels while pressed starts a drag, delivered to the
// nearest drag handler above the pressed graphic; a drag cancels the click.
#include "platform/core/Geometry.h"

namespace twinless {

struct PointerData {
    Vec2 position;       // screen pixels
    Vec2 pressPosition;  // where the press began
    Vec2 delta;          // movement since the previous event
};

class IPointerPressHandler {
  public:
    virtual ~IPointerPressHandler() = default;
    virtual void OnPointerDown(const PointerData& data) = 0;
    virtual void OnPointerUp(const PointerData& data) = 0;
};

class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerData& data) = 0;
};

class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(const PointerData& data) = 0;
    virtual void OnDrag(const PointerData& data) = 0;
    virtual void OnEndDrag(const PointerData& data) = 0;
};

inline constexpr float DragThreshold = 10;

}  // namespace twinless
