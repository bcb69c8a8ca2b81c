/*
 * Runs the interface passes over two trees, the keep-alive root and the scene root: layout,
 * drawing, hit testing and pointer delivery. Drawing, visiting and raycasting share ForEachGroup
 * for the order of the groups and ReadRoles for what a node contributes, so what is hit agrees
 * with what is seen. Pointer events become a press, which picks its handlers once on the way down
 * and keeps them until the release. The canvas and resize lists are members reused from pass to
 * pass, and a pass refills them before reading them.
 */
#include "platform/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/media/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"

namespace twinless {

namespace {
bool Has(const Component& component, uint8_t role, uint8_t roles) {
    // The static casts to Canvas, LayoutGroup, CanvasGroup and Graphic below rest on this bit
    // alone, so a component must carry a role only if it is of that class.
    return (roles & role) != 0 && !component.IsDestroyed();
}

Rect Intersect(Rect a, Rect b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width),
          y1 = std::min(a.y + a.height, b.y + b.height);
    // Rectangles that do not meet give a size of 0, not a negative one: spans 0 to 10 and 20 to 30
    // give x0 = 20, x1 = 10 and width 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

template <class T>
T* HandlerOn(Node& node) {
    for (size_t i = 0; i < node.ComponentCount(); ++i) {
        Component& component = node.ComponentAt(i);
        // Components that are off are passed over, so the first active one in component order that
        // implements T takes the event.
        if (!component.IsActiveAndEnabled() || component.IsDestroyed()) continue;
        if (T* handler = dynamic_cast<T*>(&component)) return handler;
    }
    return nullptr;
}

// The nearest component at or above node that is a T (as the Component it is).
template <class T>
Component* HandlerAbove(Node* node) {
    for (; node; node = node->Parent()) {
        // The handler interfaces are not derived from Component, so getting back to the component
        // takes a cast across the object.
        if (T* handler = HandlerOn<T>(*node)) return dynamic_cast<Component*>(handler);
    }
    return nullptr;
}

template <class T, class Call>
void Deliver(const Ref<Component>& target, Call&& call) {
    Component* component = target.Get();
    // Checked at each delivery, because the target was chosen at the press and may have been
    // disabled or destroyed by an earlier handler since.
    if (!component || !component->IsActiveAndEnabled()) return;
    if (T* handler = dynamic_cast<T*>(component)) {
        component->GetEngine().Invoke(*component, "pointer", [&] { call(*handler); });
    }
}
}  // namespace

UiSystem::UiSystem(Engine& engine) : engine(engine) {
    canvases.reserve(16);
    resized.reserve(64);
}

// ---- canvases --------------------------------------------------------------------------------

void UiSystem::CollectCanvases(Node& node) {
    if (node.IsDestroyed() || !node.activeSelf || node.constructing) return;
    for (const auto& component : node.components) {
        // Enabled is enough here, as the walk has already turned back at any inactive node on the
        // way down from the root.
        if (Has(*component, Component::canvasRole, component->uiRoles) && component->Enabled()) {
            canvases.push_back(static_cast<Canvas*>(component.get()));
            // Canvases below a canvas draw as part of it.
            return;
        }
    }
    for (const auto& child : node.children) CollectCanvases(*child);
}

void UiSystem::SortCanvases() {
    // Insertion sort: stable, allocation-free, and there are only a few canvases.
    for (size_t i = 1; i < canvases.size(); ++i) {
        Canvas* current = canvases[i];
        size_t j = i;
        // Strictly greater keeps canvases of equal order as collected, with those of the
        // keep-alive tree first: orders 1, 0, 1 become 0, 1, 1 with the first 1 still ahead of the
        // last.
        while (j > 0 && canvases[j - 1]->SortOrder() > current->SortOrder()) {
            canvases[j] = canvases[j - 1];
            --j;
        }
        canvases[j] = current;
    }
}

template <class Visit>
void UiSystem::ForEachGroup(Visit&& visit) {
    // The list is refilled here and walked below, so a visitor must not start another pass that
    // collects canvases.
    canvases.clear();
    CollectCanvases(engine.KeepAliveRoot());
    CollectCanvases(engine.SceneRoot());
    SortCanvases();
    // Content outside any canvas sits on the screen in pixels, under every canvas.
    visit(engine.KeepAliveRoot(), Placement{{0, 0}, {1, 1}, engine.ScreenSize()}, false);
    visit(engine.SceneRoot(), Placement{{0, 0}, {1, 1}, engine.ScreenSize()}, false);
    for (Canvas* canvas : canvases) {
        Node& node = canvas->GetNode();
        // Passing true keeps ReadRoles from skipping the canvas that is being visited. The walk
        // starts at the canvas, so it needs its parent's placement worked out separately.
        visit(node, node.Parent() ? node.Parent()->WorldPlacement() : Placement{}, true);
    }
}

// ---- layout ----------------------------------------------------------------------------------

void UiSystem::Layout() {
    canvases.clear();
    CollectCanvases(engine.KeepAliveRoot());
    CollectCanvases(engine.SceneRoot());
    // Canvases are fitted before any group arranges its children, since the groups' rectangles
    // depend on the canvas size.
    for (Canvas* canvas : canvases) canvas->FitScreen(engine.ScreenSize());
    ArrangeGroups(engine.KeepAliveRoot());
    ArrangeGroups(engine.SceneRoot());
    // Cleared before the callbacks run, so that a change made in OnRectResized can mark the layout
    // dirty again for a later pass.
    engine.ClearLayoutDirty();

    resized.clear();
    NoticeSizes(engine.KeepAliveRoot(), engine.ScreenSize());
    NoticeSizes(engine.SceneRoot(), engine.ScreenSize());
    // The changed nodes are gathered first and told afterwards, so callbacks do not run in the
    // middle of the tree walk. The inner loop asks for the count each time, as a callback may add
    // components.
    for (size_t i = 0; i < resized.size(); ++i) {
        Node* node = resized[i];
        for (size_t c = 0; c < node->ComponentCount(); ++c) {
            Component& component = node->ComponentAt(c);
            if (!component.IsActiveAndEnabled()) continue;
            engine.Invoke(component, "OnRectResized", [&] { component.OnRectResized(); });
        }
    }
}

void UiSystem::ArrangeGroups(Node& node) {
    if (node.IsDestroyed() || !node.activeSelf || node.constructing) return;
    for (const auto& component : node.components) {
        if (Has(*component, Component::layoutRole, component->uiRoles) && component->Enabled()) {
            // The group places its children before the walk goes down to them, so a nested group
            // arranges within its new size. Only the first enabled group on a node is used.
            static_cast<LayoutGroup*>(component.get())->Arrange();
            break;
        }
    }
    for (const auto& child : node.children) ArrangeGroups(*child);
}

void UiSystem::NoticeSizes(Node& node, Vec2 parentSize) {
    if (node.IsDestroyed() || !node.activeSelf || node.constructing) return;
    Vec2 size = node.rootSize;
    // A layout root brings its own size; other nodes get theirs from the parent's size, which is
    // handed down through the recursion.
    if (!node.layoutRoot) {
        Rect rect = node.LocalRectIn(parentSize);
        size = {rect.width, rect.height};
    }
    // The first measurement is only recorded, without a callback. Nodes in inactive subtrees are
    // not measured, so on their return they are compared with the size they had before they were
    // hidden.
    if (!node.sizeKnown) {
        node.sizeKnown = true;
    } else if (!(size == node.lastSize)) {
        resized.push_back(&node);
    }
    node.lastSize = size;
    for (const auto& child : node.children) NoticeSizes(*child, size);
}

// ---- drawing ---------------------------------------------------------------------------------

void UiSystem::Draw(IRenderer& renderer) {
    Vec2 screen = engine.ScreenSize();
    renderer.BeginFrame(int(screen.x), int(screen.y), clearColor);
    ForEachGroup([&](Node& root, const Placement& parent, bool insideCanvas) {
        DrawNode(root, parent, 1, insideCanvas, renderer);
    });
    renderer.EndFrame();
}

UiSystem::NodeRoles UiSystem::ReadRoles(const Node& node, bool insideCanvas) {
    NodeRoles out;
    if (node.IsDestroyed() || !node.activeSelf || node.constructing) {
        out.skip = true;
        return out;
    }
    for (const auto& component : node.components) {
        uint8_t roles = component->uiRoles;
        if (roles == 0) continue;
        // A top-level canvas is drawn and hit in its own turn; one inside a canvas is part of it.
        if (!insideCanvas && Has(*component, Component::canvasRole, roles) && component->Enabled())
            out.skip = true;
        if (Has(*component, Component::canvasGroupRole, roles)) {
            auto* group = static_cast<CanvasGroup*>(component.get());
            // Alphas multiply, here and down the tree: a group at 0.5 inside another at 0.5 draws
            // its content at 0.25.
            out.alpha *= group->Alpha();
            out.blocksRaycasts = out.blocksRaycasts && group->BlocksRaycasts();
        }
        if (Has(*component, Component::clipRole, roles) && component->Enabled()) out.clips = true;
    }
    return out;
}

void UiSystem::DrawNode(Node& node, const Placement& parent, float alpha, bool insideCanvas,
                        IRenderer& renderer) {
    NodeRoles roles = ReadRoles(node, insideCanvas);
    if (roles.skip || (node.components.empty() && node.children.empty())) return;
    alpha *= roles.alpha;
    bool clips = roles.clips;
    Placement placement = node.PlacementIn(parent);
    DrawContext context{placement, alpha};
    for (const auto& component : node.components) {
        if (Has(*component, Component::graphicRole, component->uiRoles) &&
            component->IsActiveAndEnabled()) {
            auto* graphic = static_cast<Graphic*>(component.get());
            engine.Invoke(*graphic, "Draw", [&] { graphic->Draw(renderer, context); });
        }
    }
    // The clip is pushed after the node's own graphics, so a mask limits its children and not
    // itself. Each push must be matched by the pop below, or the clip would spill over to the
    // nodes drawn next.
    if (clips) renderer.PushClip(placement.ScreenRect());
    for (const auto& child : node.children)
        DrawNode(*child, placement, alpha, insideCanvas, renderer);
    if (clips) renderer.PopClip();
}

void UiSystem::VisitDrawn(const DrawnVisitor& visit) {
    // Positions are read from the layout, so pending changes are applied before anything is
    // reported.
    if (engine.LayoutDirty()) Layout();
    const Vec2 screen = engine.ScreenSize();
    ForEachGroup([&](Node& root, const Placement& parent, bool insideCanvas) {
        VisitNode(root, parent, 1, insideCanvas, {0, 0, screen.x, screen.y}, visit);
    });
}

// Follows the same steps as DrawNode and must be kept in line with it, or the report would differ
// from the screen. The clip is passed by value, so narrowing it for one node's children leaves its
// siblings alone.
void UiSystem::VisitNode(Node& node, const Placement& parent, float alpha, bool insideCanvas,
                         Rect clip, const DrawnVisitor& visit) {
    NodeRoles roles = ReadRoles(node, insideCanvas);
    if (roles.skip || (node.components.empty() && node.children.empty())) return;
    alpha *= roles.alpha;
    Placement placement = node.PlacementIn(parent);
    DrawContext context{placement, alpha};
    for (const auto& component : node.components) {
        if (Has(*component, Component::graphicRole, component->uiRoles) &&
            component->IsActiveAndEnabled())
            visit(*static_cast<Graphic*>(component.get()), context, clip);
    }
    if (roles.clips) clip = Intersect(clip, placement.ScreenRect());
    for (const auto& child : node.children)
        VisitNode(*child, placement, alpha, insideCanvas, clip, visit);
}

// ---- raycast ---------------------------------------------------------------------------------

Node* UiSystem::Raycast(Vec2 screen) {
    if (engine.LayoutDirty()) Layout();
    Node* hit = nullptr;
    // Stands for no clip at all: wide enough to hold any screen point until a mask narrows it.
    Rect everywhere{-1e30f, -1e30f, 2e30f, 2e30f};
    ForEachGroup([&](Node& root, const Placement& parent, bool insideCanvas) {
        RaycastNode(root, parent, insideCanvas, screen, everywhere, hit);
    });
    return hit;
}

void UiSystem::RaycastNode(Node& node, const Placement& parent, bool insideCanvas, Vec2 point,
                           Rect clip, Node*& hit) {
    NodeRoles roles = ReadRoles(node, insideCanvas);
    // A group that does not block raycasts takes its whole subtree out of hit testing, though it
    // is still drawn.
    if (roles.skip || !roles.blocksRaycasts) return;
    bool clips = roles.clips;
    Placement placement = node.PlacementIn(parent);
    Rect rect = placement.ScreenRect();
    // A miss does not end the walk, because children may reach outside their parent's rectangle.
    if (clip.Contains(point) && rect.Contains(point)) {
        for (const auto& component : node.components) {
            if (Has(*component, Component::graphicRole, component->uiRoles) &&
                component->IsActiveAndEnabled() &&
                static_cast<Graphic*>(component.get())->RaycastTarget()) {
                // Later hits overwrite earlier ones; the walk goes in drawing order, so the one
                // left at the end is on top.
                hit = &node;
                break;
            }
        }
    }
    if (clips) clip = Intersect(clip, rect);
    for (const auto& child : node.children)
        RaycastNode(*child, placement, insideCanvas, point, clip, hit);
}

// ---- pointer ---------------------------------------------------------------------------------

void UiSystem::DispatchPointer(const std::vector<PointerEvent>& events) {
    for (const PointerEvent& event : events) {
        engine.GetInput().NotePointer(event);
        switch (event.type) {
            case PointerEvent::Type::Down:
                PointerDown(event.position);
                break;
            case PointerEvent::Type::Move:
                PointerMove(event.position);
                break;
            case PointerEvent::Type::Up:
                PointerUp(event.position);
                break;
        }
    }
}

void UiSystem::PointerDown(Vec2 position) {
    // A second press without a release ends the first one where the pointer was last seen, so its
    // handlers still get their release.
    if (pressing) PointerUp(lastPosition);
    pressing = true;
    dragging = false;
    pressPosition = lastPosition = position;
    Node* hit = Raycast(position);
    if (pressWatcher) pressWatcher(hit);
    Component* press = HandlerAbove<IPointerPressHandler>(hit);
    // A component that only handles clicks is remembered as the pressed one too, so the release
    // can be matched to it; the press delivery below then passes it by.
    if (!press) press = HandlerAbove<IPointerClickHandler>(hit);
    pressHandler = press;
    // Looked up separately from the press, so a button inside a scroll view can get the press
    // while the view gets the drag.
    dragHandler = HandlerAbove<IDragHandler>(hit);
    PointerData data{position, pressPosition, {0, 0}};
    Deliver<IPointerPressHandler>(pressHandler,
                                  [&](IPointerPressHandler& h) { h.OnPointerDown(data); });
}

void UiSystem::PointerMove(Vec2 position) {
    if (!pressing) {
        lastPosition = position;
        return;
    }
    PointerData data{
        position, pressPosition, {position.x - lastPosition.x, position.y - lastPosition.y}};
    lastPosition = position;
    if (!dragging) {
        float dx = position.x - pressPosition.x, dy = position.y - pressPosition.y;
        // The distance is taken from the press, not from the last move, so slow movement adds up:
        // 30 across and 40 down count as 50. Without a drag handler no drag starts, and the
        // release can still be a click.
        if (std::sqrt(dx * dx + dy * dy) < DragThreshold || !dragHandler) return;
        dragging = true;
        PointerData begin{position, pressPosition, {dx, dy}};
        Deliver<IDragHandler>(dragHandler, [&](IDragHandler& h) { h.OnBeginDrag(begin); });
        // The first drag step carries the whole way from the press, so content follows the finger.
        data.delta = {dx, dy};
    }
    Deliver<IDragHandler>(dragHandler, [&](IDragHandler& h) { h.OnDrag(data); });
}

void UiSystem::PointerUp(Vec2 position) {
    if (!pressing) return;
    // A release somewhere new is first handled as a move while the press is still on, so the drag
    // gets its last step or may even begin here.
    if (!(position == lastPosition)) PointerMove(position);
    pressing = false;
    PointerData data{position, pressPosition, {0, 0}};
    Deliver<IPointerPressHandler>(pressHandler,
                                  [&](IPointerPressHandler& h) { h.OnPointerUp(data); });
    // A press that became a drag ends as one and never clicks, so scrolling a list does not set
    // off the button under the finger.
    if (dragging) {
        Deliver<IDragHandler>(dragHandler, [&](IDragHandler& h) { h.OnEndDrag(data); });
    } else if (Component* press = pressHandler.Get()) {
        // A click needs the release over the pressed handler's subtree.
        Node* hit = Raycast(position);
        if (hit && (hit == &press->GetNode() || press->GetNode().IsAncestorOf(*hit))) {
            Component* click = HandlerAbove<IPointerClickHandler>(hit);
            // The second case covers a press handler that does not take clicks itself, sitting
            // below one that does: the click goes through if both the release point and the
            // pressed node lead up to the same click handler.
            if (click == press ||
                (click && HandlerAbove<IPointerClickHandler>(&press->GetNode()) == click)) {
                Ref<Component> target(click);
                Deliver<IPointerClickHandler>(
                    target, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
            }
        }
    }
    pressHandler.Reset();
    dragHandler.Reset();
    dragging = false;
}

}  // namespace twinless
