/*
 * Scrolls by moving the content node and then pushing it back wherever an edge has come inside the
 * viewport. Drag steps and the glide in Update both go through MoveBy followed by Clamp. OnDrag
 * leaves behind the velocity that Update uses once the drag has ended, and disabling the component
 * clears both the drag and the velocity.
 */
#include "platform/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"

namespace twinless {

namespace {
// Where an edge of content of the given length and start must go to cover a view of viewLength.
float Limit(float start, float length, float viewLength) {
    // For a view of 100 and content of 300 the start may lie from -200 to 0, so 30 becomes 0 and
    // -250 becomes -200. Returning early for short content also keeps the lower bound of clamp
    // from exceeding the upper.
    if (length <= viewLength) return 0;
    return std::clamp(start, viewLength - length, 0.0f);
}
}  // namespace

void ScrollView::MoveBy(Vec2 units) {
    Node* node = content.Get();
    if (!node) return;
    Vec2 position = node->LocalPosition();
    node->SetLocalPosition(
        {position.x + (horizontal ? units.x : 0), position.y + (vertical ? units.y : 0)});
}

Vec2 ScrollView::Clamp() {
    Node* node = content.Get();
    Node* view = Viewport();
    if (!node || !view) return {};
    // The limits apply to the rectangle's edge but the node is moved by its position, so the
    // difference is applied; this holds for any pivot.
    Rect rect = node->LocalRect();
    Vec2 viewSize = view->Size();
    Vec2 correction{horizontal ? Limit(rect.x, rect.width, viewSize.x) - rect.x : 0,
                    vertical ? Limit(rect.y, rect.height, viewSize.y) - rect.y : 0};
    if (correction.x != 0 || correction.y != 0) {
        Vec2 position = node->LocalPosition();
        node->SetLocalPosition({position.x + correction.x, position.y + correction.y});
    }
    return correction;
}

void ScrollView::OnBeginDrag(const PointerData&) {
    dragging = true;
    velocity = {0, 0};
}

void ScrollView::OnDrag(const PointerData& data) {
    // OnDisable ends the drag, so later steps of the same gesture do nothing until a new
    // OnBeginDrag.
    if (!dragging) return;
    Node* view = Viewport();
    // Pointer movement is in screen pixels: 30 pixels at a scale of 2 move the content 15 units. A
    // zero scale gives no movement instead of a division by zero.
    Placement placement = view->WorldPlacement();
    Vec2 units{placement.scale.x != 0 ? data.delta.x / placement.scale.x : 0,
               placement.scale.y != 0 ? data.delta.y / placement.scale.y : 0};
    MoveBy(units);
    Clamp();
    // The floor keeps a frame of zero length from dividing by zero.
    float dt = std::max(GetTime().UnscaledDeltaTime(), 1e-4f);
    velocity = {horizontal ? units.x / dt : 0, vertical ? units.y / dt : 0};
}

void ScrollView::OnEndDrag(const PointerData&) {
    dragging = false;
}

void ScrollView::OnDisable() {
    dragging = false;
    velocity = {0, 0};
}

void ScrollView::Update() {
    if (dragging || (velocity.x == 0 && velocity.y == 0)) return;
    float dt = GetTime().UnscaledDeltaTime();
    if (!inertia) {
        velocity = {0, 0};
        return;
    }
    MoveBy({velocity.x * dt, velocity.y * dt});
    Vec2 correction = Clamp();
    // Raising to the power of dt makes the slowing independent of the frame rate: at 0.135, two
    // steps of half a second keep about 0.367 each, the same as one full second.
    float keep = std::pow(decelerationRate, dt);
    // An axis that ran into its limit stops, while the other glides on.
    velocity = {correction.x != 0 ? 0 : velocity.x * keep,
                correction.y != 0 ? 0 : velocity.y * keep};
    if (std::fabs(velocity.x) < 1) velocity.x = 0;
    if (std::fabs(velocity.y) < 1) velocity.y = 0;
    // Asks for the next frame as long as something still moves; below one unit per second the
    // glide ends.
    if (velocity.x != 0 || velocity.y != 0) GetEngine().RequestFrame();
}

float ScrollView::VerticalNormalizedPosition() const {
    Node* node = content.Get();
    if (!node) return 0;
    Rect rect = node->LocalRect();
    float range = rect.height - Viewport()->Size().y;
    // The top edge runs from 0 down to -range: content of 300 in a view of 100 with its top at -50
    // gives 0.25.
    return range <= 0 ? 0 : std::clamp(-rect.y / range, 0.0f, 1.0f);
}

void ScrollView::SetVerticalNormalizedPosition(float value) {
    Node* node = content.Get();
    if (!node) return;
    Rect rect = node->LocalRect();
    float range = rect.height - Viewport()->Size().y;
    if (range <= 0) return;
    float target = -std::clamp(value, 0.0f, 1.0f) * range;
    Vec2 position = node->LocalPosition();
    node->SetLocalPosition({position.x, position.y + target - rect.y});
}

}  // namespace twinless
