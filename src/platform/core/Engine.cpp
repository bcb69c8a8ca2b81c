/*
 * Drives the scene tree through its frames and keeps every component's lifecycle calls in order.
 * Changes in the tree arrive through RefreshComponent and RefreshSubtree, which compare a
 * component's wanted state with its flags and feed startQueue; RunStarts empties that queue, and
 * only started components enter updateList. Destruction has two halves: QueueDestroy marks objects
 * and stops their routines at once, while FlushDestroyed later calls the closing moments and
 * releases memory. Raw component pointers in the lists rely on that delay. Dirty flags put off
 * layout and the rebuilding of updateList until the next point of the frame that needs them.
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Log.h"

namespace twinless {

namespace {
// Lists a node's components before those of its children, inactive ones included. With A and B on
// the parent and C on a child the list is A, B, C; callers that need children first walk it
// backwards to get C, B, A.
void CollectSubtree(Node& node, std::vector<Component*>& out) {
    for (size_t i = 0; i < node.ComponentCount(); ++i) out.push_back(&node.ComponentAt(i));
    for (size_t i = 0; i < node.ChildCount(); ++i) CollectSubtree(node.Child(i), out);
}

}  // namespace

namespace detail {
void ComponentAdded(Engine& engine, Component& component) {
    engine.MarkUpdateListDirty();
    engine.RefreshComponent(component);
}
void SubtreeBuilt(Engine& engine, Node& root) {
    engine.MarkLayoutDirty();
    engine.MarkUpdateListDirty();
    engine.RefreshSubtree(root);
}
}  // namespace detail

Engine::Engine()
    : keepAliveRoot(std::make_unique<Node>(*this, "")),
      sceneRoot(std::make_unique<Node>(*this, "")) {
    startQueue.reserve(256);
    updateList.reserve(1024);
    destroyQueue.reserve(64);
    UpdateRootSizes();
}

Engine::~Engine() {
    TearDown();
}

// Running it twice is harmless, which matters because the destructor calls it again after a
// derived class has done so. Both roots are null afterwards, so no frame or lookup may follow.
void Engine::TearDown() {
    // Objects still alive are torn down without moments: the engine is going away with them.
    routines = RoutineRunner();
    sceneRoot.reset();
    keepAliveRoot.reset();
}

void Engine::SetScreen(Vec2 size) {
    SetScreen(size, {0, 0, size.x, size.y});
}

void Engine::SetScreen(Vec2 size, Rect safe) {
    frameRequested = true;
    screenSize = size;
    safeArea = safe;
    UpdateRootSizes();
    layoutDirty = true;
}

void Engine::UpdateRootSizes() {
    keepAliveRoot->SetLayoutRoot(screenSize, 1);
    sceneRoot->SetLayoutRoot(screenSize, 1);
}

void Engine::LogException(Component& component, const char* moment, const char* what) {
    Log::Error(Log::Format("Exception in {0}.{1}: {2}", TypeNameOf(component), moment, what));
}

// ---- lifecycle -------------------------------------------------------------------------------

void Engine::RefreshComponent(Component& c) {
    // Evaluated afresh at each use, because a moment can disable or destroy the component between
    // two checks.
    auto wanted = [&c] { return c.enabled && !c.IsDestroyed() && c.node->ActiveInHierarchy(); };
    // Acts only when the wanted state differs from enableCalled, so a repeated refresh of an
    // unchanged component does nothing.
    if (wanted() && !c.enableCalled) {
        if (!c.awoken) {
            // Set before the call, so that a refresh from inside Awake does not call Awake a
            // second time. An Awake that throws is not retried either.
            c.awoken = true;
            Invoke(c, "Awake", [&] { c.Awake(); });
            // Awake may have changed things, even enabled this very component through a refresh.
            if (!wanted() || c.enableCalled) return;
        }
        // Set before OnEnable, so that if OnEnable disables the component, the nested refresh sees
        // it as enabled and delivers OnDisable.
        c.enableCalled = true;
        updateListDirty = true;
        Invoke(c, "OnEnable", [&] { c.OnEnable(); });
        // enableCalled is tested again because OnEnable may just have disabled the component.
        // startQueued keeps one that is switched off and on before the next start pass from being
        // queued twice.
        if (!c.started && !c.startQueued && c.enableCalled) {
            c.startQueued = true;
            startQueue.push_back(&c);
        }
    } else if (!wanted() && c.enableCalled) {
        c.enableCalled = false;
        updateListDirty = true;
        routines.StopAll(c);
        Invoke(c, "OnDisable", [&] { c.OnDisable(); });
    }
}

void Engine::RefreshSubtree(Node& root) {
    // The moments of one component may change the tree: take the list first, then refresh each
    // one (memory is only released at the end of the frame, so the pointers stay valid).
    std::vector<Component*> list;
    CollectSubtree(root, list);
    bool activating = root.ActiveInHierarchy();
    if (activating) {
        for (Component* component : list) RefreshComponent(*component);
    } else {
        for (auto it = list.rbegin(); it != list.rend(); ++it) RefreshComponent(**it);
    }
}

void Engine::QueueDestroy(Node& node) {
    // Also covers a node inside a subtree that is already queued, since marking reaches all
    // descendants. A child can therefore stand in the queue before its ancestor, but not after it.
    if (node.IsDestroyed()) return;
    if (&node == sceneRoot.get() || &node == keepAliveRoot.get())
        throw std::logic_error("a scene root cannot be destroyed");
    std::vector<Component*> list;
    CollectSubtree(node, list);
    // Mark the whole subtree so that Refs to any of it read empty now.
    struct Marker {
        static void Mark(Node& n) {
            n.MarkDestroyed();
            for (size_t i = 0; i < n.ComponentCount(); ++i) n.ComponentAt(i).MarkDestroyed();
            for (size_t i = 0; i < n.ChildCount(); ++i) Mark(n.Child(i));
        }
    };
    Marker::Mark(node);
    // Their routines end now: a destroyed object does nothing more, not even later this frame.
    for (Component* component : list) routines.StopAll(*component);
    // Only the top node is queued; FlushDestroyed collects the rest of the subtree again from it.
    destroyQueue.push_back(&node);
    updateListDirty = true;
    layoutDirty = true;
}

void Engine::QueueDestroy(Component& component) {
    if (component.IsDestroyed()) return;
    component.MarkDestroyed();
    routines.StopAll(component);
    destroyQueue.push_back(&component);
    updateListDirty = true;
}

void Engine::FlushDestroyed() {
    // OnDisable and OnDestroy may destroy further objects. Those land in the emptied queue and
    // form the next batch, so the loop ends only when a whole batch has added nothing.
    while (!destroyQueue.empty()) {
        std::vector<Object*> batch;
        batch.swap(destroyQueue);
        destroyQueue.reserve(64);
        // Components of the batch, children first and the last component first.
        std::vector<Component*> dying;
        for (Object* object : batch) {
            if (auto* node = dynamic_cast<Node*>(object)) {
                std::vector<Component*> list;
                CollectSubtree(*node, list);
                dying.insert(dying.end(), list.rbegin(), list.rend());
            } else {
                dying.push_back(static_cast<Component*>(object));
            }
        }
        // All OnDisable calls of the batch come before its first OnDestroy. A component can be
        // listed twice, when it or its node was destroyed before an ancestor was; clearing the
        // flag before the call makes the second entry do nothing.
        for (Component* c : dying) {
            if (!c->enableCalled) continue;
            c->enableCalled = false;
            routines.StopAll(*c);
            Invoke(*c, "OnDisable", [&] { c->OnDisable(); });
        }
        for (Component* c : dying) {
            if (!c->awoken) continue;
            c->awoken = false;
            Invoke(*c, "OnDestroy", [&] { c->OnDestroy(); });
        }
        if (!startQueue.empty()) {
            // The queue holds raw pointers, so the dying components must leave it before they are
            // freed, or the next start pass would read released memory.
            std::erase_if(startQueue, [&](Component* c) {
                return std::find(dying.begin(), dying.end(), c) != dying.end();
            });
        }
        // Free what is not freed with a destroyed parent.
        for (Object* object : batch) {
            // A child queued before its ancestor is also visited before it here, so its parent
            // pointer is read while the parent still exists.
            if (auto* node = dynamic_cast<Node*>(object)) {
                Node* parent = node->parent;
                if (!parent || parent->IsDestroyed()) continue;
                std::unique_ptr<Node> owned;
                parent->DetachChild(*node, owned);
            } else {
                auto* component = static_cast<Component*>(object);
                Node* owner = component->node;
                if (owner->IsDestroyed()) continue;
                std::erase_if(owner->components,
                              [&](const auto& c) { return c.get() == component; });
            }
        }
        // updateList may still point at freed components; the flag forces a rebuild before
        // RunUpdates reads it again.
        updateListDirty = true;
        layoutDirty = true;
    }
}

// ---- frame -----------------------------------------------------------------------------------

void Engine::Frame(float seconds) {
    if (inFrame) throw std::logic_error("a frame cannot run inside another frame");
    // Clears the flag on every way out, including an exception, so that a failed frame does not
    // block later ones.
    struct FrameScope {
        bool& flag;
        explicit FrameScope(bool& f) : flag(f) { flag = true; }
        ~FrameScope() { flag = false; }
    } scope(inFrame);
    // Cleared first, so that requests made during this frame count towards the next one.
    frameRequested = false;
    time.BeginFrame(seconds);
    ApplicationEvents();
    input.BeginFrame();
    // Components start before they can get input, and those made by input start before Update.
    RunStarts();
    if (layoutDirty) Layout();
    if (systems) systems->DispatchPointer(input.PendingPointerEvents());
    // Cleared even when no systems took the events; otherwise they would pile up and HasPending
    // would keep asking for frames.
    input.PendingPointerEvents().clear();
    RunStarts();
    RunUpdates();
    routines.Resume(time);
    if (layoutDirty) Layout();
    if (systems) systems->Present(time.UnscaledDeltaTime(), drawing);
    FlushDestroyed();
    ApplyPendingScene();
}

void Engine::Layout() {
    if (systems) {
        systems->Layout();
    } else {
        // Left set, the flag would make NextChangeIn return 0 for good.
        layoutDirty = false;  // nothing to place
    }
}

double Engine::NextChangeIn() const {
    const double devices =
        systems ? systems->NextChangeIn() : std::numeric_limits<double>::infinity();
    if (frameRequested || layoutDirty || !startQueue.empty() || !destroyQueue.empty() ||
        !pendingScene.empty() || input.HasPending() || quitRequested || devices == 0)
        return 0;
    // Without systems the devices' wait is infinite, so the routines alone decide. A routine due
    // in 2 s and devices due in 0.5 s give 0.5.
    return std::min(routines.NextWakeIn(time), devices);
}

float Engine::LongestStepAfter(double waited) {
    constexpr float kStall = 0.1f, kFrame = 1.0f / 60;
    if (!(waited > 0)) return kStall;
    if (std::isinf(waited)) return kFrame;
    // A wait of 2 s allows about 2.017 s, while one of 0.05 s gives only 0.067 and is raised to
    // 0.1.
    return std::max(kStall, float(waited) + kFrame);
}

void Engine::ApplicationEvents() {
    // Both changes are taken before the early return, so neither is left over for a later frame.
    // The list is then gathered before any call, because a handler may alter the tree.
    int pause = input.TakePauseChange();
    int focus = input.TakeFocusChange();
    if (pause < 0 && focus < 0) return;
    std::vector<Component*> list;
    auto collect = [&](Component& c) {
        if (c.enableCalled) list.push_back(&c);
        return true;
    };
    keepAliveRoot->VisitComponents(collect);
    sceneRoot->VisitComponents(collect);
    for (Component* c : list) {
        if (c->IsDestroyed()) continue;
        if (focus >= 0)
            Invoke(*c, "OnApplicationFocus", [&] { c->OnApplicationFocus(focus == 1); });
        if (pause >= 0)
            Invoke(*c, "OnApplicationPause", [&] { c->OnApplicationPause(pause == 1); });
    }
}

void Engine::RunStarts() {
    // Walks by index and reads the size anew on each turn, because Start may enable components
    // that are appended here and may move the vector's storage.
    for (size_t i = 0; i < startQueue.size(); ++i) {
        Component* c = startQueue[i];
        // Cleared even when the component is then skipped, so that one disabled in the meantime
        // can be queued again when it is next enabled.
        c->startQueued = false;
        if (c->started || !c->enableCalled || c->IsDestroyed()) continue;
        c->started = true;
        updateListDirty = true;
        Invoke(*c, "Start", [&] { c->Start(); });
    }
    startQueue.clear();
}

void Engine::CollectUpdates(Node& node) {
    // Leaves out the whole subtree, not just this node's components.
    if (node.IsDestroyed() || !node.activeSelf || node.constructing) return;
    for (const auto& c : node.components) {
        if (c->enableCalled && c->started && !c->IsDestroyed()) updateList.push_back(c.get());
    }
    for (const auto& child : node.children) CollectUpdates(*child);
}

void Engine::RunUpdates() {
    if (updateListDirty) {
        updateList.clear();
        CollectUpdates(*keepAliveRoot);
        CollectUpdates(*sceneRoot);
        updateListDirty = false;
    }
    // Changes made during the pass only set the dirty flag; the list stays as it is until the next
    // frame's pass rebuilds it.
    for (size_t i = 0; i < updateList.size(); ++i) {
        Component* c = updateList[i];
        // Something earlier in this pass may have disabled or destroyed it.
        if (!c->enableCalled || c->IsDestroyed()) continue;
        Invoke(*c, "Update", [&] { c->Update(); });
    }
}

// ---- scenes ----------------------------------------------------------------------------------

void Engine::LoadScene(const std::string& name) {
    if (!scenes.Has(name)) throw std::invalid_argument("no scene named \"" + name + "\"");
    pendingScene = name;
}

void Engine::LoadSceneNow(const std::string& name) {
    if (inFrame)
        throw std::logic_error(
            "LoadSceneNow cannot run inside a frame; LoadScene loads at its end");
    if (!scenes.Has(name)) throw std::invalid_argument("no scene named \"" + name + "\"");
    // Drops an earlier LoadScene request, which would otherwise replace this scene at the end of
    // the next frame.
    pendingScene.clear();
    ReplaceScene(name);
}

void Engine::ApplyPendingScene() {
    if (pendingScene.empty()) return;
    std::string name;
    // Emptied before the scene is replaced, so that a LoadScene called while the new scene wakes
    // is kept for the end of the next frame.
    name.swap(pendingScene);
    ReplaceScene(name);
}

void Engine::ReplaceScene(const std::string& name) {
    for (size_t i = 0; i < sceneRoot->ChildCount(); ++i) sceneRoot->Child(i).Destroy();
    // The old scene gets its closing moments and is freed before the builder runs, so the two
    // scenes do not overlap.
    FlushDestroyed();
    sceneName = name;
    sceneRoot->constructing = true;
    try {
        (*scenes.Find(name))(*sceneRoot);
    } catch (const std::exception& e) {
        Log::Error(Log::Format("Exception while building scene {0}: {1}", name, e.what()));
    }
    // After a logged builder error the nodes made so far stay, and the refresh below wakes them
    // like a complete scene.
    sceneRoot->constructing = false;
    layoutDirty = true;
    updateListDirty = true;
    RefreshSubtree(*sceneRoot);
}

void Engine::OpenUrl(const std::string& url) {
    // Recorded whether or not an opener is set.
    openedUrls.push_back(url);
    if (urlOpener) urlOpener(url);
}

void Engine::KeepAlive(Node& node) {
    Node* top = &node;
    // Climbs to the node directly below a root: for Menu/Panel/Button in the scene, passing Button
    // moves Menu with everything under it. A node already below the keep-alive root, or in a
    // detached tree, stays where it is.
    while (top->parent && top->parent != sceneRoot.get() && top->parent != keepAliveRoot.get())
        top = top->parent;
    if (top->parent == sceneRoot.get()) top->SetParent(*keepAliveRoot);
}

Node* Engine::FindNode(std::string_view path) {
    // The scene is searched before the keep-alive objects, the reverse of FindFirst. A path that
    // resolves to a root itself counts as not found.
    if (Node* found = sceneRoot->Find(path); found && found != sceneRoot.get()) return found;
    if (Node* found = keepAliveRoot->Find(path); found && found != keepAliveRoot.get())
        return found;
    return nullptr;
}

}  // namespace twinless
