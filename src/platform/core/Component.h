#pragma once
// Component: the base of every scene object of the game. A component lives on one node and is
// called by the engine at these moments, in this order for one component:
//
//   Awake        once, when its node is first active in the hierarchy (for a scene: while the
//                scene is made, before anything of the scene starts; for a template copy: when
//                the copy is made; for AddComponent on an active node: at once)
//   OnEnable     after Awake, and every time it becomes active and enabled again
//   Start        once, before its first Update and before it gets any input (in the next start
//                pass: at the start of a frame, and again after input; a component enabled
//                during a start pass starts in that same pass)
//   Update       every frame while active and enabled
//   OnDisable    when it stops being active and enabled (node or an ancestor deactivated,
//                SetEnabled(false), or destruction)
//   OnDestroy    once, at the end of the frame in which it was destroyed (only if it had woken)
//   OnRectResized, OnApplicationPause, OnApplicationFocus: when those things happen
//
// Activating a subtree calls Awake/OnEnable node by node in hierarchy order (parents first),
// component by component in the order they were added. Deactivating and destroying go the
// opposite way (children first, the last component first). An object created, activated or
// destroyed during another's moment follows the same rules from then on: it is woken at once,
// starts in the start pass of the next frame (or of this one if that has not run yet) and is
// destroyed at the end of this frame. A destroyed component is neither updated nor found.
// An exception escaping a moment is logged with the component's class; the frame goes on.
#include <cstdint>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace twinless {

class Node;
class Engine;
class Time;

class Component : public Object {
  public:
    Node& GetNode() const { return *node; }
    Engine& GetEngine() const;
    const Time& GetTime() const;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    // True between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return enableCalled; }
    bool HasStarted() const { return started; }

    // Destroys this component alone; its node stays.
    void Destroy();

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;

    // Starts a routine owned by this component (see Routine.h). Refused with a warning when the
    // component is not active and enabled, because it would be stopped at once.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

  protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnRectResized() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}

    // Kinds the UI walks look for, set by the UI base classes' constructors (a bit test is much
    // cheaper than a dynamic_cast in passes that run every frame).
    enum UiRole : uint8_t {
        graphicRole = 1,
        canvasRole = 2,
        canvasGroupRole = 4,
        clipRole = 8,
        layoutRole = 16
    };
    uint8_t uiRoles = 0;

  private:
    friend class Engine;
    friend class Node;
    friend class UiSystem;
    Node* node = nullptr;
    bool enabled = true;
    bool awoken = false;
    bool enableCalled = false;
    bool started = false;
    bool startQueued = false;
};

}  // namespace twinless
