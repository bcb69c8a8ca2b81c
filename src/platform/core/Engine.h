#pragma once
// Engine: the scene tree's owner and the frame loop. One Engine runs the game (tests make their
// own). A frame (Frame(seconds)) goes through these points, in order:
//
//   1. time         Time advances (scaled and unscaled)
//   2. application  pause/focus changes reach OnApplicationPause/OnApplicationFocus of every
//                   active component (hierarchy order)
//   3. start        Start of every component enabled since the last start pass, in the order they
//                   were enabled (components enabled during this pass start in it too)
//   4. input        the back key's "went down" flag is set for this frame; pointer events are
//                   raycast and delivered (press, drag, release, click); then a second start pass
//                   for what the input made, so that nothing updates before it has started
//   5. update       Update of every started, active and enabled component in hierarchy order
//                   (keep-alive objects first, then the scene); components made during the pass
//                   are not updated before they start
//   6. routines     waiting routines whose wait is over are resumed
//   7. layout       layout groups and canvases place their nodes; OnRectResized where sizes moved
//   8. draw         the audio device advances (unscaled time); canvases draw through the renderer
//
// Layout, the pointer's delivery and drawing, and the devices, belong to the layers above the
// core: the engine runs them through its IEngineSystems (UiEngine attaches the UI system and the
// devices), and without any runs the scene tree alone.
//   9. destruction  objects destroyed during the frame get OnDisable, then OnDestroy, and are freed
//  10. scene        a requested scene load replaces the current scene
//
// Frames on demand: a frame looks like the one before it unless something moved or changed. What
// moves says so: animators, tweens, particles, scroll inertia and running timers call
// RequestFrame from their Update while they move; input, layout, starts, destructions, scene
// loads and waiting routines are seen by the engine itself. NextChangeIn tells the runner how long
// it may wait (for input or for that time) before a frame could differ.
//
// Lookups (FindFirst, FindAll) see active, not destroyed objects in hierarchy order: keep-alive
// objects first, then the current scene, each tree depth first, a node's components before its
// children.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/EngineSystems.h"
#include "platform/core/Input.h"
#include "platform/core/Node.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneRegistry.h"
#include "platform/core/Services.h"
#include "platform/core/Template.h"
#include "platform/core/Time.h"
#include "platform/core/TypeName.h"

namespace twinless {

class Engine {
  public:
    Engine();
    virtual ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Runs one frame of the given length in seconds.
    void Frame(float seconds);

    // Services.
    Time& GetTime() { return time; }
    const Time& GetTime() const { return time; }
    Input& GetInput() { return input; }
    SceneRegistry& Scenes() { return scenes; }
    RoutineRunner& Routines() { return routines; }
    // The app-lifetime services of this engine (see Services.h).
    Services& GetServices() { return services; }
    // The layout, pointer, drawing and sound of each frame (not owned; null: none).
    void AttachSystems(IEngineSystems* value) { systems = value; }

    // The screen in pixels and its safe area (pixels, from the top left; the whole screen unless
    // the device says otherwise).
    Vec2 ScreenSize() const { return screenSize; }
    Rect SafeArea() const { return safeArea; }
    void SetScreen(Vec2 size);
    void SetScreen(Vec2 size, Rect safe);

    // Scenes. LoadScene replaces the current scene at the end of the frame (the last request of a
    // frame wins); an unknown name is an error at once. LoadSceneNow replaces it immediately and
    // is meant for start-up and tests, never for a component's moment.
    void LoadScene(const std::string& name);
    void LoadSceneNow(const std::string& name);
    const std::string& SceneName() const { return sceneName; }
    Node& SceneRoot() { return *sceneRoot; }
    Node& KeepAliveRoot() { return *keepAliveRoot; }
    // Moves the node's top-level ancestor out of the scene so that it survives scene loads.
    void KeepAlive(Node& node);
    // A node by '/'-separated names from the scene root, or from the keep-alive root.
    Node* FindNode(std::string_view path);

    // The application: the game asks to quit or to open an outside address; the app and the
    // platform backend act on it (the headless runner records it).
    void Quit() { quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }
    void OpenUrl(const std::string& url);
    void SetUrlOpener(std::function<void(const std::string&)> opener) {
        urlOpener = std::move(opener);
    }
    const std::vector<std::string>& OpenedUrls() const { return openedUrls; }

    // Lookups over active objects (see the header comment). FindAll(out) replaces out's contents.
    template <class T>
    T* FindFirst();
    template <class T>
    void FindAll(std::vector<T*>& out);
    template <class T>
    std::vector<T*> FindAll() {
        std::vector<T*> out;
        FindAll(out);
        return out;
    }
    // FindFirst that raises std::runtime_error when nothing is found.
    template <class T>
    T& Require();

    // The player asked for calm motion: animators hold their scale tracks at rest, particles stay
    // where they are born and fade there (steady streams stop), and the game's own feedback leaves
    // out shakes, pulses, swells and rising texts. Fades and colour changes stay.
    void SetReducedMotion(bool calm) { reducedMotion = calm; }
    bool ReducedMotion() const { return reducedMotion; }

    // Something moved or changed this frame: the next frame is wanted at once. Moving things on
    // game time pass unscaled=false, so that a paused game (time scale 0) asks for nothing.
    void RequestFrame() { frameRequested = true; }
    void RequestFrameWhileTimeRuns(bool unscaled) {
        if (unscaled || time.TimeScale() > 0) frameRequested = true;
    }
    // Real seconds until the next frame could differ from the last one: 0 when one is wanted now,
    // a routine's remaining wait, or infinity when only input can change anything.
    double NextChangeIn() const;
    // The longest step for the frame after the runner slept `waited` seconds on NextChangeIn: as
    // long as a timed wait, so that the change is due when it runs; one 60 Hz frame after sleeping
    // until input (nothing was moving); a tenth of a second when it did not sleep, so that a
    // stall (a dragged window, a debugger) is not a leap.
    static float LongestStepAfter(double waited);
    // A window nobody can see draws nothing: frames still run the game, the draw step is skipped.
    void SetDrawing(bool value) { drawing = value; }
    bool Drawing() const { return drawing; }

    // Whether anything is waiting to be started or destroyed (tests).
    size_t PendingDestructions() const { return destroyQueue.size(); }

    // Called by nodes and components; not for game code.
    void MarkLayoutDirty() { layoutDirty = true; }
    bool LayoutDirty() const { return layoutDirty; }
    void ClearLayoutDirty() { layoutDirty = false; }
    void QueueDestroy(Node& node);
    void QueueDestroy(Component& component);
    void RefreshSubtree(Node& root);
    void RefreshComponent(Component& component);
    // Calls fn() as the named moment of component, logging an exception that escapes it.
    template <class F>
    void Invoke(Component& component, const char* moment, F&& fn);
    void LogException(Component& component, const char* moment, const char* what);
    void MarkUpdateListDirty() { updateListDirty = true; }

  protected:
    // Frees the scene tree and the routines at once, without moments; the engine is going away
    // with them. Whatever derives from Engine calls it before its own members go, as the nodes
    // may hand textures back to a device it holds.
    void TearDown();

  private:
    void Layout();
    void ApplicationEvents();
    void RunStarts();
    void RunUpdates();
    void FlushDestroyed();
    void ApplyPendingScene();
    void ReplaceScene(const std::string& name);
    void CollectUpdates(Node& node);
    void UpdateRootSizes();

    Time time;
    Input input;
    bool reducedMotion = false;
    SceneRegistry scenes;
    RoutineRunner routines;
    Services services;
    IEngineSystems* systems = nullptr;

    Vec2 screenSize{1080, 1920};
    Rect safeArea{0, 0, 1080, 1920};

    std::unique_ptr<Node> keepAliveRoot;
    std::unique_ptr<Node> sceneRoot;
    std::string sceneName;
    std::string pendingScene;

    std::vector<Component*> startQueue;
    std::vector<Component*> updateList;
    std::vector<Object*> destroyQueue;
    bool layoutDirty = true;
    bool updateListDirty = true;
    bool quitRequested = false;
    bool inFrame = false;
    bool frameRequested = true;
    bool drawing = true;
    std::function<void(const std::string&)> urlOpener;
    std::vector<std::string> openedUrls;
};

template <class F>
void Engine::Invoke(Component& component, const char* moment, F&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        LogException(component, moment, e.what());
    } catch (...) {
        LogException(component, moment, "unknown exception");
    }
}

template <class T>
T* Engine::FindFirst() {
    T* result = nullptr;
    auto visit = [&](Component& component) {
        result = dynamic_cast<T*>(&component);
        return result == nullptr;
    };
    if (keepAliveRoot->VisitComponents(visit)) sceneRoot->VisitComponents(visit);
    return result;
}

template <class T>
void Engine::FindAll(std::vector<T*>& out) {
    out.clear();
    auto visit = [&](Component& component) {
        if (T* found = dynamic_cast<T*>(&component)) out.push_back(found);
        return true;
    };
    keepAliveRoot->VisitComponents(visit);
    sceneRoot->VisitComponents(visit);
}

template <class T>
T& Engine::Require() {
    if (T* found = FindFirst<T>()) return *found;
    throw std::runtime_error("no active object of class " + TypeName(typeid(T)) + " in the scene");
}

}  // namespace twinless
