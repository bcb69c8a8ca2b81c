/*
 * Keeps the scene tree in order and works out where each node's rectangle lies on the screen.
 * Setters store their values and tell the engine that the layout is out of date; changes to the
 * tree or to activity also mark its update list. Sizes and placements are computed on request by
 * recursing up the parents until a layout root or a parentless node ends the walk.
 */
#include "platform/core/Node.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace twinless {

// A negative scale mirrors the rectangle, so its origin is then the right or bottom edge. Origin
// 100 with width 50 and scale -1 becomes x 50, width 50.
Rect Placement::ScreenRect() const {
    Rect rect{origin.x, origin.y, size.x * scale.x, size.y * scale.y};
    if (rect.width < 0) {
        rect.x += rect.width;
        rect.width = -rect.width;
    }
    if (rect.height < 0) {
        rect.y += rect.height;
        rect.height = -rect.height;
    }
    return rect;
}

// The inverse of ToScreen; an axis scaled to zero has no inverse and yields 0.
Vec2 Placement::ToLocal(Vec2 screen) const {
    return {scale.x != 0 ? (screen.x - origin.x) / scale.x : 0,
            scale.y != 0 ? (screen.y - origin.y) / scale.y : 0};
}

Node::Node(Engine& engine, std::string name) : engine(&engine), name(std::move(name)) {}

Node::~Node() = default;

// The returned reference survives later additions, since the list holds pointers and the nodes
// themselves do not move.
Node& Node::AddChild(std::string childName) {
    if (IsDestroyed()) throw std::logic_error("cannot add a child to a destroyed node");
    children.push_back(std::make_unique<Node>(*engine, std::move(childName)));
    Node& child = *children.back();
    child.parent = this;
    MarkLayoutDirty();
    engine->MarkUpdateListDirty();
    return child;
}

// Ownership passes to `out` before the slot is erased, otherwise the erase would delete the child.
// If the node is not in the list, `out` is left untouched.
void Node::DetachChild(Node& child, std::unique_ptr<Node>& out) {
    auto it = std::find_if(children.begin(), children.end(),
                           [&](const auto& c) { return c.get() == &child; });
    if (it == children.end()) return;
    out = std::move(*it);
    children.erase(it);
    child.parent = nullptr;
}

void Node::SetParent(Node& newParent, int index) {
    if (IsDestroyed() || newParent.IsDestroyed())
        throw std::logic_error("cannot move a destroyed node");
    // The parent owns its children, so a cycle would cut the subtree off from the tree and leave
    // it owning itself.
    if (&newParent == this || IsAncestorOf(newParent))
        throw std::logic_error("a node cannot become its own descendant");
    if (!parent) throw std::logic_error("a root node cannot be moved");
    // Must be read before the move, while the old ancestors still decide it.
    bool wasActive = ActiveInHierarchy();
    std::unique_ptr<Node> self;
    parent->DetachChild(*this, self);
    auto& list = newParent.children;
    // Counted after the node has left its old place: moving A to index 2 in A, B, C leaves B, C
    // and gives B, C, A. Negative or too large an index appends.
    size_t at = index < 0 || size_t(index) > list.size() ? list.size() : size_t(index);
    list.insert(list.begin() + long(at), std::move(self));
    parent = &newParent;
    MarkLayoutDirty();
    engine->MarkUpdateListDirty();
    if (wasActive != ActiveInHierarchy()) engine->RefreshSubtree(*this);
}

int Node::SiblingIndex() const {
    if (!parent) return 0;
    const auto& list = parent->children;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) return int(i);
    }
    return -1;
}

// The clamped index is the final position: in A, B, C, D, moving A to 2 gives B, C, A, D.
void Node::SetSiblingIndex(int index) {
    if (!parent) return;
    auto& list = parent->children;
    int current = SiblingIndex();
    int target = std::clamp(index, 0, int(list.size()) - 1);
    if (current == target) return;
    auto self = std::move(list[size_t(current)]);
    list.erase(list.begin() + current);
    list.insert(list.begin() + target, std::move(self));
    MarkLayoutDirty();
    engine->MarkUpdateListDirty();
}

// An empty path returns this node, and empty parts are skipped, so "a//b" equals "a/b". There is
// no backtracking: if the first live "a" has no "b", a second "a" is not tried.
Node* Node::Find(std::string_view path) const {
    const Node* node = this;
    while (!path.empty() && node) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (part.empty()) continue;
        const Node* next = nullptr;
        for (const auto& child : node->children) {
            if (!child->IsDestroyed() && child->name == part) {
                next = child.get();
                break;
            }
        }
        node = next;
    }
    return const_cast<Node*>(node);
}

// The root's own name is left out, so the result can be passed to the root's Find.
std::string Node::Path() const {
    if (!parent) return "";
    std::string above = parent->Path();
    return above.empty() ? name : above + "/" + name;
}

bool Node::IsAncestorOf(const Node& other) const {
    for (const Node* node = other.parent; node; node = node->parent) {
        if (node == this) return true;
    }
    return false;
}

bool Node::ActiveInHierarchy() const {
    for (const Node* node = this; node; node = node->parent) {
        if (!node->activeSelf || node->constructing || node->IsDestroyed()) return false;
    }
    return true;
}

void Node::SetActive(bool active) {
    if (activeSelf == active || IsDestroyed()) return;
    // Under an inactive parent the effective state does not change, so no refresh is needed.
    bool parentActive = !parent || parent->ActiveInHierarchy();
    activeSelf = active;
    MarkLayoutDirty();
    engine->MarkUpdateListDirty();
    if (parentActive && !constructing) engine->RefreshSubtree(*this);
}

void Node::Destroy() {
    if (IsDestroyed()) return;
    engine->QueueDestroy(*this);
}

void Node::DestroyChildren() {
    for (const auto& child : children) child->Destroy();
}

Vec2 Node::OffsetMin() const {
    return {position.x - sizeDelta.x * pivot.x, position.y - sizeDelta.y * pivot.y};
}

Vec2 Node::OffsetMax() const {
    return {position.x + sizeDelta.x * (1 - pivot.x), position.y + sizeDelta.y * (1 - pivot.y)};
}

// Moves the top-left corner and keeps the other one fixed. With offsets -50 and 50 and pivot 0.5,
// setting -30 shrinks the size by 20 and shifts the position by 10, so the far edge stays at 50.
void Node::SetOffsetMin(Vec2 value) {
    Vec2 current = OffsetMin();
    Vec2 offset{value.x - current.x, value.y - current.y};
    sizeDelta = {sizeDelta.x - offset.x, sizeDelta.y - offset.y};
    position = {position.x + offset.x * (1 - pivot.x), position.y + offset.y * (1 - pivot.y)};
    MarkLayoutDirty();
}

void Node::SetOffsetMax(Vec2 value) {
    Vec2 current = OffsetMax();
    Vec2 offset{value.x - current.x, value.y - current.y};
    sizeDelta = {sizeDelta.x + offset.x, sizeDelta.y + offset.y};
    // Growth at this corner moves the pivot by its own fraction, which holds OffsetMin still.
    position = {position.x + offset.x * pivot.x, position.y + offset.y * pivot.y};
    MarkLayoutDirty();
}

void Node::SetAnchorMin(Vec2 value) {
    anchorMin = value;
    MarkLayoutDirty();
}
void Node::SetAnchorMax(Vec2 value) {
    anchorMax = value;
    MarkLayoutDirty();
}
void Node::SetAnchors(Vec2 min, Vec2 max) {
    if (anchorMin == min && anchorMax == max) return;
    anchorMin = min;
    anchorMax = max;
    MarkLayoutDirty();
}
void Node::SetPivot(Vec2 value) {
    pivot = value;
    MarkLayoutDirty();
}
void Node::SetLocalPosition(Vec2 value) {
    if (position == value) return;
    position = value;
    MarkLayoutDirty();
}
void Node::SetSizeDelta(Vec2 value) {
    if (sizeDelta == value) return;
    sizeDelta = value;
    MarkLayoutDirty();
}
void Node::SetLocalScale(Vec2 value) {
    if (scale == value) return;
    scale = value;
    MarkLayoutDirty();
}

// Undoes the sum in LocalRectIn: stretched across a parent 800 wide, a width of 600 needs a
// SizeDelta of -200.
void Node::SetSize(Vec2 size) {
    Vec2 parentSize = parent ? parent->Size() : Vec2{};
    SetSizeDelta({size.x - parentSize.x * (anchorMax.x - anchorMin.x),
                  size.y - parentSize.y * (anchorMax.y - anchorMin.y)});
}

void Node::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    position = {0, 0};
    MarkLayoutDirty();
}

// For a parent 800 wide, anchors 0.25 and 0.75, SizeDelta 20, pivot 0.5 and position 10, the box
// spans 200 to 600, the width is 420, the pivot lands at 410 and the left edge at 200.
Rect Node::LocalRectIn(Vec2 parentSize) const {
    float boxMinX = parentSize.x * anchorMin.x, boxMaxX = parentSize.x * anchorMax.x;
    float boxMinY = parentSize.y * anchorMin.y, boxMaxY = parentSize.y * anchorMax.y;
    float width = boxMaxX - boxMinX + sizeDelta.x;
    float height = boxMaxY - boxMinY + sizeDelta.y;
    float pivotX = boxMinX + (boxMaxX - boxMinX) * pivot.x + position.x;
    float pivotY = boxMinY + (boxMaxY - boxMinY) * pivot.y + position.y;
    return {pivotX - width * pivot.x, pivotY - height * pivot.y, width, height};
}

Vec2 Node::Size() const {
    if (layoutRoot) return rootSize;
    // Without a parent the anchor box is empty, so SizeDelta alone gives the size.
    Rect rect = LocalRectIn(parent ? parent->Size() : Vec2{});
    return {rect.width, rect.height};
}

Rect Node::LocalRect() const {
    if (layoutRoot) return {0, 0, rootSize.x, rootSize.y};
    return LocalRectIn(parent ? parent->Size() : Vec2{});
}

// Scaling must leave the pivot in place, so the pivot is put on the screen first and the corner is
// measured back from it. With an unscaled parent at 0, x 100, width 200, pivot 0.5 and scale 2,
// the pivot stays at 200 and the origin becomes 0.
Placement Node::PlacementIn(const Placement& parentPlacement) const {
    if (layoutRoot) return {{0, 0}, {rootScale, rootScale}, rootSize};
    Rect local = LocalRectIn(parentPlacement.size);
    Vec2 pivotPoint{local.x + local.width * pivot.x, local.y + local.height * pivot.y};
    Vec2 worldScale{parentPlacement.scale.x * scale.x, parentPlacement.scale.y * scale.y};
    Vec2 pivotOnScreen = parentPlacement.ToScreen(pivotPoint);
    return {{pivotOnScreen.x - worldScale.x * local.width * pivot.x,
             pivotOnScreen.y - worldScale.y * local.height * pivot.y},
            worldScale,
            {local.width, local.height}};
}

Placement Node::WorldPlacement() const {
    // A layout root ignores the placement passed in, so the walk can end here.
    if (layoutRoot || !parent) return PlacementIn(Placement{});
    return PlacementIn(parent->WorldPlacement());
}

void Node::SetLayoutRoot(Vec2 size, float unitScale) {
    if (layoutRoot && rootSize == size && rootScale == unitScale) return;
    layoutRoot = true;
    rootSize = size;
    rootScale = unitScale;
    MarkLayoutDirty();
}

void Node::ClearLayoutRoot() {
    if (!layoutRoot) return;
    layoutRoot = false;
    MarkLayoutDirty();
}

void Node::MarkLayoutDirty() {
    engine->MarkLayoutDirty();
}

}  // namespace twinless
