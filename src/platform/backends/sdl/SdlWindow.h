#pragma once
// The desktop window: SDL2 with an OpenGL ES 2 context through EGL. It translates SDL's events
// into platform events for the runner to hand to the engine, and presents frames.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/core/PlatformEvent.h"

namespace twinless {

struct WindowOptions {
    std::string title = "Twinless";
    int width = 540;  // logical size; portrait like a phone
    int height = 960;
    bool vsync = true;
};

class SdlWindow {
  public:
    // Opens the window and its context (made current); nothing and a reason when that fails,
    // for instance when there is no display.
    static std::unique_ptr<SdlWindow> Open(const WindowOptions& options,
                                           std::string* error = nullptr);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Appends the events since the last call, in the order they happened.
    void PollEvents(std::vector<PlatformEvent>& events);
    // Sleeps until an event arrives or `seconds` pass (infinity: until an event); the event stays
    // for PollEvents.
    void WaitForEvent(double seconds);
    // The size in pixels to render at (larger than the logical size on high-DPI screens).
    int DrawableWidth() const;
    int DrawableHeight() const;
    // Shows the frame drawn since the last call; waits for vertical sync when it is on.
    void Present();
    // SDL's video driver ("x11", "wayland", ...). "offscreen" draws where nobody sees it: SDL
    // falls back to it when there is no display.
    std::string VideoDriver() const;
    bool Visible() const;
    // Whether the buffer drawn into still holds the frame presented last: EGL was asked to
    // preserve it across the swap and says it does. Otherwise its pixels are undefined after a
    // swap and every frame must be drawn whole.
    bool KeepsLastFrame() const;

    struct State;

  private:
    explicit SdlWindow(std::unique_ptr<State> state);
    std::unique_ptr<State> state;
};

}  // namespace twinless
