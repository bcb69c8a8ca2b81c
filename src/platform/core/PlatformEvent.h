#pragma once
// What a platform tells the game, as plain records. A backend turns its window's or page's events
// into these, in the order they happened, and decides nothing about them; the runner hands each
// one to the engine (app/runner/Runner.h).
#include <string_view>

#include "platform/core/Geometry.h"

namespace twinless {

enum class PlatformEventKind {
    PointerDown,  // the mouse's left button or a finger went down
    PointerMove,  // a pointer moved (the mouse also while no button is held: hover)
    PointerUp,
    PointerCancel,  // the system took a touch over (a gesture of its own): it must click nothing
    Back,     // the back key went down: Escape, the browser's back button (repeats are not events)
    Paused,   // minimised, hidden or sent to the background
    Resumed,  // restored, shown or back in the foreground
    FocusGained,  // the window gets the keyboard focus
    FocusLost,
    Resized,  // the drawable size changed: `position` holds the new size, `safeArea` the part clear
              // of notches and rounded corners (empty: all of it)
    Exposed,  // the window's pixels were lost (uncovered, restored): the next frame must draw
    Quit,     // the window was closed or the system asked the program to end
    AudioUnlocked,  // the page's first gesture: sound may play from now on
};

struct PlatformEvent {
    PlatformEventKind kind = PlatformEventKind::PointerDown;
    int pointer = 0;  // 0 the mouse; touches count from 1
    Vec2 position{};  // pointer kinds: drawable pixels from the top left; Resized: the new size
    Rect safeArea{};  // Resized only
};

inline std::string_view PlatformEventKindName(PlatformEventKind kind) {
    switch (kind) {
        case PlatformEventKind::PointerDown:
            return "pointerDown";
        case PlatformEventKind::PointerMove:
            return "pointerMove";
        case PlatformEventKind::PointerUp:
            return "pointerUp";
        case PlatformEventKind::PointerCancel:
            return "pointerCancel";
        case PlatformEventKind::Back:
            return "back";
        case PlatformEventKind::Exposed:
            return "exposed";
        case PlatformEventKind::Paused:
            return "paused";
        case PlatformEventKind::Resumed:
            return "resumed";
        case PlatformEventKind::FocusGained:
            return "focusGained";
        case PlatformEventKind::FocusLost:
            return "focusLost";
        case PlatformEventKind::Resized:
            return "resized";
        case PlatformEventKind::Quit:
            return "quit";
        case PlatformEventKind::AudioUnlocked:
            return "audioUnlocked";
    }
    return "unknown";
}

}  // namespace twinless
