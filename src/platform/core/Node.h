#pragma once
// Node: one element of the scene tree. It has a name, a parent, ordered children, an active flag,
// a rectangle transform, and components. A node owns its children and its components.
//
// Rectangle transform (all in the parent's units, y growing downwards, (0,0) the top left):
//   anchors   AnchorMin/AnchorMax: fractions of the parent's rectangle; the anchor box
//   size      the anchor box's size plus SizeDelta
//   position  LocalPosition: where the pivot sits, relative to the point of the anchor box that
//             the pivot names (with equal anchors: relative to the anchor point)
//   pivot     Pivot: the point of the node's own rectangle, as fractions, that position places and
//             about which LocalScale scales
//   offsets   OffsetMin/OffsetMax: the distances of the rectangle's top-left and bottom-right
//             corners from the anchor box's corners (another view of position and size)
// A layout root (a Canvas) ignores its parent's rectangle: it covers the screen in its own units.
//
// Activity: a node is active in the hierarchy when it and all its ancestors are active, it is not
// destroyed, and it is not being built (a scene or a template copy under construction).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Geometry.h"

namespace twinless {

// Where a node's rectangle lies on the screen: its top-left corner, the screen pixels per unit of
// its own space, and its size in its own units.
struct Placement {
    Vec2 origin;
    Vec2 scale{1, 1};
    Vec2 size;
    Rect ScreenRect() const;
    Vec2 ToScreen(Vec2 local) const {
        return {origin.x + local.x * scale.x, origin.y + local.y * scale.y};
    }
    Vec2 ToLocal(Vec2 screen) const;
};

class Node : public Object {
  public:
    Node(Engine& engine, std::string name);
    ~Node() override;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    Engine& GetEngine() const { return *engine; }

    // Hierarchy.
    Node* Parent() const { return parent; }
    size_t ChildCount() const { return children.size(); }
    Node& Child(size_t index) const { return *children.at(index); }
    Node& AddChild(std::string childName);
    // Moves this node under newParent, at the end or at the given index. The rectangle's settings
    // are kept as they are (they are read in the new parent's units).
    void SetParent(Node& newParent, int index = -1);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    // Finds a descendant by '/'-separated names ("Canvas/Play"); the first child of each name.
    Node* Find(std::string_view path) const;
    // The names from the scene root (or keep-alive root) down to this node, '/'-separated.
    std::string Path() const;
    bool IsAncestorOf(const Node& other) const;

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // Destroys this node, its subtree and their components at the end of the frame; Refs to them
    // read empty at once.
    void Destroy();
    // Destroys every child. Destroyed children stay listed (IsDestroyed) until the end of the
    // frame.
    void DestroyChildren();

    // Components.
    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    // The list forms replace the contents of `out` (so a caller can reuse one vector).
    template <class T>
    void GetComponents(std::vector<T*>& out) const;
    // Self first, then descendants in hierarchy order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    size_t ComponentCount() const { return components.size(); }
    Component& ComponentAt(size_t index) const { return *components.at(index); }

    // Rectangle transform.
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    Vec2 Pivot() const { return pivot; }
    Vec2 LocalPosition() const { return position; }
    Vec2 SizeDelta() const { return sizeDelta; }
    Vec2 LocalScale() const { return scale; }
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetAnchorMin(Vec2 value);
    void SetAnchorMax(Vec2 value);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 value);
    void SetLocalPosition(Vec2 value);
    void SetSizeDelta(Vec2 value);
    void SetLocalScale(Vec2 value);
    void SetOffsetMin(Vec2 value);
    void SetOffsetMax(Vec2 value);
    // Sets the size in own units, keeping the anchors (SizeDelta absorbs the anchor box).
    void SetSize(Vec2 size);
    // Anchors (0,0)-(1,1), zero offsets: the node covers its parent.
    void Stretch();

    // The node's size in its own units, and its rectangle in the parent's units (before scale).
    Vec2 Size() const;
    Rect LocalRect() const;
    Rect LocalRectIn(Vec2 parentSize) const;
    // Where the node lies on the screen.
    Placement WorldPlacement() const;
    Placement PlacementIn(const Placement& parentPlacement) const;
    Rect WorldRect() const { return WorldPlacement().ScreenRect(); }

    // A layout root covers `size` units drawn at `unitScale` pixels per unit from the screen's
    // top left, whatever its parent. Canvases and the scene roots are layout roots.
    void SetLayoutRoot(Vec2 size, float unitScale);
    void ClearLayoutRoot();
    bool IsLayoutRoot() const { return layoutRoot; }

  private:
    friend class Engine;
    friend class UiSystem;
    template <class T>
    friend class Template;

  public:
    // Calls visit(Component&) for every component of this subtree in hierarchy order (active ones
    // only unless includeInactive) until it returns false; returns false if it was stopped.
    template <class F>
    bool VisitComponents(F& visit, bool includeInactive = false) const;

  private:
    template <class F>
    bool VisitBelow(F& visit, bool includeInactive) const;
    void MarkLayoutDirty();
    void DetachChild(Node& child, std::unique_ptr<Node>& out);

    Engine* engine;
    Node* parent = nullptr;
    std::string name;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Component>> components;
    bool activeSelf = true;
    bool constructing = false;

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position{0, 0};
    Vec2 sizeDelta{100, 100};
    Vec2 scale{1, 1};

    bool layoutRoot = false;
    Vec2 rootSize{0, 0};
    float rootScale = 1;

    bool sizeKnown = false;  // the layout pass has seen this node's size
    Vec2 lastSize{0, 0};
};

// Engine hooks the templates below need without including Engine.h.
namespace detail {
void ComponentAdded(Engine& engine, Component& component);
}

template <class F>
bool Node::VisitComponents(F& visit, bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return true;
    return VisitBelow(visit, includeInactive);
}

template <class F>
bool Node::VisitBelow(F& visit, bool includeInactive) const {
    if (IsDestroyed() || (!includeInactive && (!activeSelf || constructing))) return true;
    for (const auto& component : components) {
        if (!component->IsDestroyed() && !visit(*component)) return false;
    }
    for (const auto& child : children) {
        if (!child->VisitBelow(visit, includeInactive)) return false;
    }
    return true;
}

template <class T, class... Args>
T& Node::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    added.node = this;
    components.push_back(std::move(component));
    detail::ComponentAdded(*engine, added);
    return added;
}

template <class T>
T* Node::GetComponent() const {
    for (const auto& component : components) {
        if (component->IsDestroyed()) continue;
        if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
}

template <class T>
void Node::GetComponents(std::vector<T*>& out) const {
    out.clear();
    for (const auto& component : components) {
        if (component->IsDestroyed()) continue;
        if (T* found = dynamic_cast<T*>(component.get())) out.push_back(found);
    }
}

template <class T>
T* Node::GetComponentInChildren(bool includeInactive) const {
    T* result = nullptr;
    auto visit = [&](Component& component) {
        result = dynamic_cast<T*>(&component);
        return result == nullptr;
    };
    VisitComponents(visit, includeInactive);
    return result;
}

template <class T>
void Node::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    out.clear();
    auto visit = [&](Component& component) {
        if (T* found = dynamic_cast<T*>(&component)) out.push_back(found);
        return true;
    };
    VisitComponents(visit, includeInactive);
}

template <class T>
T* Node::GetComponentInParent() const {
    for (const Node* node = this; node; node = node->parent) {
        if (T* found = node->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return node->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInParent() const {
    return node->GetComponentInParent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return node->GetComponentInChildren<T>(includeInactive);
}

}  // namespace twinless
