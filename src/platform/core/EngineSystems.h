#pragma once
// IEngineSystems: the parts of a frame that belong to the layers above the engine's core: the user
// interface lays the screen out, takes the pointer and draws; the sound device advances. One
// object serves them for an engine (UiEngine, which brings the UI system and the devices); an
// engine without one runs its scene tree alone, drawing and playing nothing.
#include <vector>

#include "platform/core/Input.h"

namespace twinless {

class IEngineSystems {
  public:
    virtual ~IEngineSystems() = default;
    // Places everything that moved and clears the engine's layout flag (Engine::ClearLayoutDirty)
    // once it has; what it tells of sizes may dirty the layout again for the next frame.
    virtual void Layout() = 0;
    virtual void DispatchPointer(const std::vector<PointerEvent>& events) = 0;
    // After the updates and the routines: the sound device advances by the real time, and the
    // screen is drawn when the engine draws.
    virtual void Present(float unscaledSeconds, bool drawing) = 0;
    // 0 when the devices have work to do now; else the seconds until they next want a frame.
    virtual double NextChangeIn() const = 0;
};

}  // namespace twinless
