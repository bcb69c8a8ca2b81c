/*
 * Builds SDL events by hand and pushes them into SDL's own queue, so a later poll reads them like
 * real input. Each function fills a zeroed event and hands it to one shared helper. Fields left
 * unset, the window ID among them, stay zero.
 */
#include "platform/backends/sdl/SyntheticEvents.h"

#include <SDL.h>

namespace twinless::synthetic {

namespace {
void Push(SDL_Event event) {
    // SDL copies the event into its queue, so passing the address of this local parameter is
    // enough.
    SDL_PushEvent(&event);
}
}  // namespace

void MouseButtonEvent(bool down, MouseButton button, int x, int y, bool fromTouch) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button == MouseButton::Left ? SDL_BUTTON_LEFT : SDL_BUTTON_RIGHT;
    // SDL_TOUCH_MOUSEID is the mark SDL puts on mouse events it derives from touches; a reader can
    // tell them from mouse 0.
    e.button.which = fromTouch ? SDL_TOUCH_MOUSEID : 0;
    e.button.x = x;
    e.button.y = y;
    Push(e);
}

void MouseMotionEvent(int x, int y) {
    // The button state and relative motion stay zero, even between a button's press and release.
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    Push(e);
}

void FingerEvent(bool down, long long finger, float x, float y) {
    SDL_Event e{};
    e.type = down ? SDL_FINGERDOWN : SDL_FINGERUP;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    Push(e);
}

void EscapeKeyEvent(bool repeat) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_ESCAPE;
    e.key.repeat = repeat ? 1 : 0;
    Push(e);
}

void WindowChangeEvent(WindowChange change) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    switch (change) {
        case WindowChange::Minimised:
            e.window.event = SDL_WINDOWEVENT_MINIMIZED;
            break;
        case WindowChange::Hidden:
            e.window.event = SDL_WINDOWEVENT_HIDDEN;
            break;
        case WindowChange::Restored:
            e.window.event = SDL_WINDOWEVENT_RESTORED;
            break;
        case WindowChange::Shown:
            e.window.event = SDL_WINDOWEVENT_SHOWN;
            break;
    }
    Push(e);
}

void QuitEvent() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    Push(e);
}

}  // namespace twinless::synthetic
