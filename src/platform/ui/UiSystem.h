#pragma once
// UiSystem: the engine's user-interface passes over the scene tree. Layout fits canvases to the
// screen, lets layout groups place their children (parents before children) and tells components
// whose node changed size (OnRectResized). Draw walks every canvas in sort order, each subtree in
// hierarchy order (a node's graphics before its children), with canvas-group alpha and mask clips.
// Raycast finds the topmost graphic that takes input: the last one drawn under the point, on an
// active node, inside every mask above it, under no canvas group that blocks raycasts off.
#include <functional>
#include <vector>

#include "platform/core/Input.h"
#include "platform/core/Object.h"
#include "platform/media/Color.h"
#include "platform/ui/Pointer.h"

namespace twinless {

class Engine;
class Node;
class Component;
class Canvas;
class Graphic;
class IRenderer;
struct DrawContext;
struct Placement;
struct Rect;

class UiSystem {
  public:
    explicit UiSystem(Engine& engine);

    void Layout();
    void Draw(IRenderer& renderer);
    // Every graphic the next Draw would draw, in drawing order, with what it is drawn with and the
    // screen rectangle the masks above it leave visible (the automation's report of the texts).
    using DrawnVisitor = std::function<void(Graphic&, const DrawContext&, const Rect& clip)>;
    void VisitDrawn(const DrawnVisitor& visit);
    // The node of the topmost graphic under the screen point that takes input, or null.
    Node* Raycast(Vec2 screen);
    void DispatchPointer(const std::vector<PointerEvent>& events);
    // Told what each press hits (null: nothing takes input there) as it is handled, until
    // replaced or cleared with an empty function; automation learns from it where a tap went.
    using PressWatcher = std::function<void(Node* hit)>;
    void WatchPresses(PressWatcher watcher) { pressWatcher = std::move(watcher); }

    Color ClearColor() const { return clearColor; }
    void SetClearColor(Color value) { clearColor = value; }

  private:
    void CollectCanvases(Node& node);
    void SortCanvases();
    void ArrangeGroups(Node& node);
    void NoticeSizes(Node& node, Vec2 parentSize);
    struct NodeRoles {
        bool skip = false;  // inactive, or a top-level canvas drawn in its own turn
        bool clips = false;
        bool blocksRaycasts = true;
        float alpha = 1;
    };
    static NodeRoles ReadRoles(const Node& node, bool insideCanvas);
    void DrawNode(Node& node, const Placement& parent, float alpha, bool insideCanvas,
                  IRenderer& renderer);
    void VisitNode(Node& node, const Placement& parent, float alpha, bool insideCanvas, Rect clip,
                   const DrawnVisitor& visit);
    void RaycastNode(Node& node, const Placement& parent, bool insideCanvas, Vec2 point, Rect clip,
                     Node*& hit);
    template <class Visit>
    void ForEachGroup(Visit&& visit);

    void PointerDown(Vec2 position);
    void PointerMove(Vec2 position);
    void PointerUp(Vec2 position);

    Engine& engine;
    Color clearColor{0, 0, 0, 1};
    std::vector<Canvas*> canvases;
    std::vector<Node*> resized;

    // The press in progress.
    Ref<Component> pressHandler;
    Ref<Component> dragHandler;
    Vec2 pressPosition;
    Vec2 lastPosition;
    bool pressing = false;
    bool dragging = false;
    PressWatcher pressWatcher;
};

}  // namespace twinless
