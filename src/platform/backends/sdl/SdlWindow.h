#pragma once
// The desktop window: SDL2 with an OpenGL ES 2 context through EGL. It translates SDL's events
// into window events for the app to hand to the engine, and presents frames.
#include <memory>
#include <string>
#include <vector>

#include "platform/media/Color.h"

namespace twinless {

struct WindowOptions {
    std::string title = "Twinless";
    int width = 540;   // logical size; portrait like a phone
    int height = 960;
    bool vsync = true;
};

enum class WindowEventKind {
    PointerDown,  // mouse's left button or a finger went down
    PointerMove,  // mouse moved (pressed or not) or a finger moved
    PointerUp,
    Back,         // Escape went down (key repeats are not events)
    Paused,       // minimised, hidden or sent to the background
    Resumed,      // restored, shown or back in the foreground
    FocusGained,  // the window gets the keyboard focus
    FocusLost,
    Resized,      // the drawable size changed; `position` holds the new size
    Exposed,      // the window's pixels were lost (uncovered, restored): the next frame must draw
    Quit,         // the window was closed or the system asked the program to end
};

struct WindowEvent {
    WindowEventKind kind;
    int pointer = 0;  // 0: the mouse; 1 + finger number for touches
    Vec2 position{};  // drawable pixels, origin at the top left
};

class SdlWindow {
public:
    // Opens the window and its context (made current); nothing and a reason when that fails,
    // for instance when there is no display.
    static std::unique_ptr<SdlWindow> Open(const WindowOptions& options, std::string* error = nullptr);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Appends the events since the last call, in the order they happened.
    void PollEvents(std::vector<WindowEvent>& events);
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

    struct State;

private:
    explicit SdlWindow(std::unique_ptr<State> state);
    std::unique_ptr<State> state;
};

// Opens an outside address (a web page, a mail link) with the desktop's opener. The address
// reaches the opener as one argument, never through a shell; addresses that are empty, carry
// control characters or start with '-' (an opener's option) are refused. False when refused or
// when the opener cannot be started.
bool OpenExternalAddress(const std::string& address);

}  // namespace twinless
