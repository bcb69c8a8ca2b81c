// Web backend: input.
// [x] mouse: left button press, drag and release (release anywhere in the window)
// [x] touch: every changed touch point, its browser identifier kept apart from the mouse's
// [x] default touch handling suppressed (no scrolling, zoom or emulated mouse events)
// [x] Escape and the browser's back button as the back key; key repeats ignored
// [x] visibilitychange: hidden as paused, visible as resumed
// [x] the first gesture, after which audio plays
// [ ] mouse hover: moves are reported while the button is held only (nothing in the game hovers)
// [ ] keyboard text entry (the game has none)
#include "platform/backends/web/WebInput.h"

#include <emscripten/html5.h>

#include <cstring>

#include "platform/backends/web/Bridge.h"
#include "platform/backends/web/WebCanvas.h"
#include "platform/backends/web/WebPage.h"

namespace twinless {
namespace {

const char* const windowTarget = EMSCRIPTEN_EVENT_TARGET_WINDOW;

void Push(WebInputState& state, PlatformEventKind kind, int pointer = 0, double cssX = 0,
          double cssY = 0) {
    // The page shell pins the canvas at the viewport's origin, so client coordinates are canvas
    // coordinates in CSS pixels.
    double ratio = state.canvas->PixelRatio();
    state.queue.push_back({kind, pointer, {float(cssX * ratio), float(cssY * ratio)}});
    WebPage::Wake();
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void* user) {
    auto& state = *static_cast<WebInputState*>(user);
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) {
        if (event->button != 0) return EM_FALSE;
        state.mousePressed = true;
        Push(state, PlatformEventKind::PointerDown, 0, event->clientX, event->clientY);
        return EM_TRUE;
    }
    if (!state.mousePressed) return EM_FALSE;
    if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
        Push(state, PlatformEventKind::PointerMove, 0, event->clientX, event->clientY);
    } else if (type == EMSCRIPTEN_EVENT_MOUSEUP && event->button == 0) {
        state.mousePressed = false;
        Push(state, PlatformEventKind::PointerUp, 0, event->clientX, event->clientY);
    }
    return EM_FALSE;
}

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void* user) {
    auto& state = *static_cast<WebInputState*>(user);
    PlatformEventKind kind = PlatformEventKind::PointerMove;
    switch (type) {
        case EMSCRIPTEN_EVENT_TOUCHSTART:
            kind = PlatformEventKind::PointerDown;
            break;
        case EMSCRIPTEN_EVENT_TOUCHEND:
            kind = PlatformEventKind::PointerUp;
            break;
        case EMSCRIPTEN_EVENT_TOUCHCANCEL:
            kind = PlatformEventKind::PointerCancel;
            break;
        default:
            break;
    }
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& touch = event->touches[i];
        if (!touch.isChanged) continue;
        Push(state, kind, int(touch.identifier) + 1, touch.clientX, touch.clientY);
    }
    return EM_TRUE;
}

EM_BOOL OnKeyDown(int, const EmscriptenKeyboardEvent* event, void* user) {
    auto& state = *static_cast<WebInputState*>(user);
    bool back = std::strcmp(event->key, "Escape") == 0 || std::strcmp(event->key, "GoBack") == 0;
    if (!back) return EM_FALSE;
    if (!event->repeat) Push(state, PlatformEventKind::Back);
    return EM_TRUE;
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* user) {
    auto& state = *static_cast<WebInputState*>(user);
    Push(state, event->hidden ? PlatformEventKind::Paused : PlatformEventKind::Resumed);
    return EM_FALSE;
}

void OnHistoryBack(void* user) {
    Push(*static_cast<WebInputState*>(user), PlatformEventKind::Back);
}

void OnFirstGesture(void* user) {
    Push(*static_cast<WebInputState*>(user), PlatformEventKind::AudioUnlocked);
}

}  // namespace

WebInput::WebInput(const WebCanvas& canvas) {
    state.selector = canvas.State().selector;
    state.canvas = &canvas;
}

WebInput::~WebInput() {
    const char* canvas = state.selector.c_str();
    emscripten_set_mousedown_callback(canvas, nullptr, false, nullptr);
    emscripten_set_mousemove_callback(windowTarget, nullptr, false, nullptr);
    emscripten_set_mouseup_callback(windowTarget, nullptr, false, nullptr);
    emscripten_set_touchstart_callback(canvas, nullptr, false, nullptr);
    emscripten_set_touchmove_callback(canvas, nullptr, false, nullptr);
    emscripten_set_touchend_callback(canvas, nullptr, false, nullptr);
    emscripten_set_touchcancel_callback(canvas, nullptr, false, nullptr);
    emscripten_set_keydown_callback(windowTarget, nullptr, false, nullptr);
    emscripten_set_visibilitychange_callback(nullptr, false, nullptr);
}

void WebInput::Start() {
    const char* canvas = state.selector.c_str();
    emscripten_set_mousedown_callback(canvas, &state, false, OnMouse);
    emscripten_set_mousemove_callback(windowTarget, &state, false, OnMouse);
    emscripten_set_mouseup_callback(windowTarget, &state, false, OnMouse);
    emscripten_set_touchstart_callback(canvas, &state, false, OnTouch);
    emscripten_set_touchmove_callback(canvas, &state, false, OnTouch);
    emscripten_set_touchend_callback(canvas, &state, false, OnTouch);
    emscripten_set_touchcancel_callback(canvas, &state, false, OnTouch);
    emscripten_set_keydown_callback(windowTarget, &state, false, OnKeyDown);
    emscripten_set_visibilitychange_callback(&state, false, OnVisibility);
    twinless_bridge_watch_history_back(OnHistoryBack, &state);
    twinless_bridge_watch_first_gesture(OnFirstGesture, &state);
}

std::vector<PlatformEvent> WebInput::TakeEvents() {
    std::vector<PlatformEvent> events;
    events.swap(state.queue);
    return events;
}

}  // namespace twinless
