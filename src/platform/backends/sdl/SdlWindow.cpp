// SDL2 window backend: translates SDL's window, input and lifecycle events; decides nothing.
//
// Features:
//  [x] resizable window, portrait 540 x 960 by default, high-DPI aware (drawable size in pixels)
//  [x] OpenGL ES 2 context through EGL (SDL_VIDEO_X11_FORCE_EGL defaults to 1; the environment
//      may still override it)
//  [x] vsync-paced presentation (adaptive when offered, else plain vsync)
//  [x] a buffer preserved across the swap where EGL offers it, so a frame can be redrawn in part
//  [x] mouse (left button) and touch as pointer events in drawable pixels; touches that SDL
//      also reports as mouse events are reported once
//  [x] Escape as the back key
//  [x] minimised / hidden / background -> paused; restored / shown / foreground -> resumed,
//      each reported once per change
//  [x] keyboard focus gained / lost
//  [x] window closed / system quit -> quit
//  [ ] text input, gamepads (the game does not use them)
#include "platform/backends/sdl/SdlWindow.h"

#include <EGL/egl.h>
#include <SDL.h>

#include <cmath>

namespace twinless {

namespace {
// Asks EGL to keep the window's buffer across swaps, and believes it only when the surface then
// reports it (a config without EGL_SWAP_BEHAVIOR_PRESERVED_BIT refuses). A context that is not
// EGL's (SDL through GLX) has no current EGL surface: no.
bool PreserveBuffer() {
    const EGLDisplay display = eglGetCurrentDisplay();
    const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) return false;
    EGLint behaviour = 0;
    return eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) &&
           eglQuerySurface(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) &&
           behaviour == EGL_BUFFER_PRESERVED;
}
}  // namespace

struct SdlWindow::State {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool paused = false;
    bool keepsLastFrame = false;
    int drawableWidth = 0, drawableHeight = 0;

    void RefreshDrawableSize() { SDL_GL_GetDrawableSize(window, &drawableWidth, &drawableHeight); }

    // Logical window coordinates (mouse events) to drawable pixels.
    Vec2 ToPixels(int x, int y) const {
        int width = 0, height = 0;
        SDL_GetWindowSize(window, &width, &height);
        // A 540 x 960 window with a 1080 x 1920 drawable gives factors of 2, so a click at (100,
        // 50) becomes (200, 100). A window size of zero falls back to a factor of 1 instead of
        // dividing by it.
        const float sx = width > 0 ? float(drawableWidth) / float(width) : 1.0f;
        const float sy = height > 0 ? float(drawableHeight) / float(height) : 1.0f;
        return {float(x) * sx, float(y) * sy};
    }

    // SDL can tell of one change through several events: MINIMIZED followed by HIDDEN appends a
    // single Paused, and the next RESTORED a single Resumed.
    void SetPaused(bool value, std::vector<PlatformEvent>& events) {
        if (paused == value) return;
        paused = value;
        events.push_back({value ? PlatformEventKind::Paused : PlatformEventKind::Resumed});
    }

    // The context goes before the window it was made for, and the video subsystem last, since both
    // calls need it.
    ~State() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowOptions& options, std::string* error) {
    const auto fail = [&](const std::string& what) -> std::unique_ptr<SdlWindow> {
        if (error) *error = what + ": " + SDL_GetError();
        return nullptr;
    };
    SDL_SetHintWithPriority(SDL_HINT_VIDEO_X11_FORCE_EGL, "1", SDL_HINT_DEFAULT);
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("cannot start SDL video");
    auto state = std::make_unique<State>();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    state->window = SDL_CreateWindow(
        options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
        options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!state->window) return fail("cannot open a window");
    state->context = SDL_GL_CreateContext(state->window);
    if (!state->context) return fail("cannot make an OpenGL ES 2 context");
    if (SDL_GL_MakeCurrent(state->window, state->context) != 0)
        return fail("cannot use the OpenGL ES 2 context");
    state->keepsLastFrame = PreserveBuffer();
    if (options.vsync && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    if (!options.vsync) SDL_GL_SetSwapInterval(0);
    state->RefreshDrawableSize();
    return std::unique_ptr<SdlWindow>(new SdlWindow(std::move(state)));
}

SdlWindow::SdlWindow(std::unique_ptr<State> state) : state(std::move(state)) {}
// Defined here because the unique_ptr needs the complete State to delete it.
SdlWindow::~SdlWindow() = default;

int SdlWindow::DrawableWidth() const {
    return state->drawableWidth;
}
int SdlWindow::DrawableHeight() const {
    return state->drawableHeight;
}

void SdlWindow::Present() {
    SDL_GL_SwapWindow(state->window);
}

std::string SdlWindow::VideoDriver() const {
    // SDL returns null when no video driver is running; that becomes an empty string.
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver ? driver : "";
}

bool SdlWindow::KeepsLastFrame() const {
    return state->keepsLastFrame;
}

// Judges by the driver alone: a minimised window on a real display still counts as visible.
bool SdlWindow::Visible() const {
    const std::string driver = VideoDriver();
    return driver != "offscreen" && driver != "dummy";
}

void SdlWindow::WaitForEvent(double seconds) {
    // Written as a negation so that NaN returns at once too, like zero and negative times.
    if (!(seconds > 0)) return;
    // Infinity has no int value, so it must not reach the conversion below; waits above an hour
    // also become unlimited. Passing null leaves the event in SDL's queue for PollEvents. A wait
    // of 0.0042 s is 4.2 ms and becomes 5.
    if (std::isinf(seconds) || seconds > 3600) {
        SDL_WaitEvent(nullptr);
    } else {
        // Rounded up, so that the wake comes when the change is due, not a millisecond before it.
        SDL_WaitEventTimeout(nullptr, int(std::ceil(seconds * 1000)));
    }
}

// Drains SDL's queue and appends in its order; what the vector already holds stays.
void SdlWindow::PollEvents(std::vector<PlatformEvent>& events) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
            case SDL_APP_TERMINATING:
                events.push_back({PlatformEventKind::Quit});
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                state->SetPaused(true, events);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                state->SetPaused(false, events);
                break;
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_HIDDEN:
                        state->SetPaused(true, events);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_SHOWN:
                    // A minimised window may come back maximised, so this resumes as well; when
                    // nothing was paused, SetPaused ignores it.
                    case SDL_WINDOWEVENT_MAXIMIZED:
                        state->SetPaused(false, events);
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED: {
                        // Refreshed before the event is built, so it carries the new size, in its
                        // position field, and pointer events later in this loop are scaled by that
                        // size.
                        state->RefreshDrawableSize();
                        PlatformEvent resized{PlatformEventKind::Resized};
                        resized.position = {float(state->drawableWidth),
                                            float(state->drawableHeight)};
                        events.push_back(resized);
                        break;
                    }
                    case SDL_WINDOWEVENT_EXPOSED:
                        events.push_back({PlatformEventKind::Exposed});
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        events.push_back({PlatformEventKind::FocusGained});
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        events.push_back({PlatformEventKind::FocusLost});
                        break;
                    case SDL_WINDOWEVENT_CLOSE:
                        // By default SDL also sends SDL_QUIT when the last window closes, so one
                        // close may append Quit twice.
                        events.push_back({PlatformEventKind::Quit});
                        break;
                    default:
                        break;
                }
                break;
            case SDL_KEYDOWN:
                // A held key repeats its key-down; skipping repeats gives one Back per press.
                if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat)
                    events.push_back({PlatformEventKind::Back});
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // A mouse event that SDL made from a touch carries this id; the finger cases below
                // report that touch already.
                if (event.button.which == SDL_TOUCH_MOUSEID ||
                    event.button.button != SDL_BUTTON_LEFT)
                    break;
                events.push_back({event.type == SDL_MOUSEBUTTONDOWN ? PlatformEventKind::PointerDown
                                                                    : PlatformEventKind::PointerUp,
                                  0, state->ToPixels(event.button.x, event.button.y)});
                break;
            case SDL_MOUSEMOTION:
                if (event.motion.which == SDL_TOUCH_MOUSEID) break;
                // Moves are reported whether or not a button is held. The mouse is pointer 0.
                events.push_back({PlatformEventKind::PointerMove, 0,
                                  state->ToPixels(event.motion.x, event.motion.y)});
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION: {
                const PlatformEventKind kind =
                    event.type == SDL_FINGERDOWN ? PlatformEventKind::PointerDown
                    : event.type == SDL_FINGERUP ? PlatformEventKind::PointerUp
                                                 : PlatformEventKind::PointerMove;
                // Finger ids are large and arbitrary; their low bits keep distinct fingers apart.
                const int pointer = 1 + int(event.tfinger.fingerId & 0x7fff);
                // Adding 1 keeps finger pointers in 1 to 32768, clear of the mouse's 0: id 0x12345
                // masks to 9029 and becomes 9030. SDL gives finger positions as fractions of the
                // window, so x = 0.5 on a drawable 1080 wide is pixel 540, with no need for
                // ToPixels.
                events.push_back({kind,
                                  pointer,
                                  {event.tfinger.x * float(state->drawableWidth),
                                   event.tfinger.y * float(state->drawableHeight)}});
                break;
            }
            default:
                break;
        }
    }
}

}  // namespace twinless
