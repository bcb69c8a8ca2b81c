#pragma once
// What the browser tells the game, as plain records. The web backend fills a queue from the page's
// callbacks; the application drains it once a frame and hands each record to the engine's input.
#include <string_view>

namespace twinless {

enum class WebEventKind {
    PointerDown,
    PointerMove,      // only while the pointer is pressed
    PointerUp,
    PointerCancel,    // the browser took the touch over (a system gesture, say)
    Back,             // Escape, or the browser's back button
    Paused,           // the page was hidden
    Resumed,          // the page is shown again
    AudioUnlocked,    // the first gesture: audio may play from now on
};

struct WebEvent {
    WebEventKind kind = WebEventKind::PointerDown;
    int pointer = 0;          // 0 the mouse; touches count from 1
    float x = 0, y = 0;       // canvas pixels, origin at the top left (pointer kinds only)
};

std::string_view WebEventKindName(WebEventKind kind);

}  // namespace twinless
