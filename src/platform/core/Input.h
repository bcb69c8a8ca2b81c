#pragma once
// Input as the platform reports it. Backends (and the headless driver) feed it; the engine hands
// it out at one point of the frame: pointer events go through the UI's raycast at the start of the
// frame, the back key reads as "went down in this frame" for the whole frame after it was pressed,
// and pausing or resuming the application reaches every active component's OnApplicationPause.
//
// The engine follows one pointer, and the rule for choosing it lives here, for every backend:
// with several fingers down, the first one to touch leads until it lifts, and the others are not
// seen; moves of the mouse while nothing is pressed pass as hover (they move the pointer's
// position, they drag nothing); a pointer the system takes over is released off the screen, so
// that it clicks nothing.
#include <vector>

#include "platform/core/Geometry.h"

namespace twinless {

struct PointerEvent {
    enum class Type { Down, Move, Up };
    Type type = Type::Down;
    Vec2 position;  // screen pixels, from the top left
};

class Input {
  public:
    Input() { pending.reserve(32); }

    static constexpr int kMouse = 0;  // touches count from 1

    // Called by backends (through the runner) at any time between frames.
    void PointerDown(Vec2 position, int pointer = kMouse) {
        if (leading != kNone) return;
        leading = pointer;
        pending.push_back({PointerEvent::Type::Down, position});
    }
    void PointerMove(Vec2 position, int pointer = kMouse) {
        if (leading != kNone && leading != pointer) return;
        pending.push_back({PointerEvent::Type::Move, position});
    }
    void PointerUp(Vec2 position, int pointer = kMouse) {
        if (leading != pointer) return;
        leading = kNone;
        pending.push_back({PointerEvent::Type::Up, position});
    }
    void PointerCancel(int pointer) {
        if (leading != pointer) return;
        leading = kNone;
        pending.push_back({PointerEvent::Type::Up, kOffScreen});
    }
    void PressBack() { backPending = true; }
    void SetApplicationPaused(bool paused) { pausePending = paused ? 1 : 0; }
    void SetApplicationFocused(bool focused) { focusPending = focused ? 1 : 0; }

    // Read by the game during a frame.
    bool BackKeyDown() const { return backDown; }
    bool ApplicationPaused() const { return paused; }
    bool PointerPressed() const { return pressed; }
    Vec2 PointerPosition() const { return position; }

    // Whether something reported has not reached a frame yet (the back key counts until the frame
    // after its press has cleared it).
    bool HasPending() const {
        return !pending.empty() || backPending || backDown || pausePending >= 0 ||
               focusPending >= 0;
    }

    // Called by the engine.
    void BeginFrame() {
        backDown = backPending;
        backPending = false;
    }
    std::vector<PointerEvent>& PendingPointerEvents() { return pending; }
    void NotePointer(const PointerEvent& event) {
        position = event.position;
        if (event.type == PointerEvent::Type::Down) pressed = true;
        if (event.type == PointerEvent::Type::Up) pressed = false;
    }
    // -1 nothing to report, 0 false, 1 true; reading clears it.
    int TakePauseChange() {
        int change = pausePending;
        pausePending = -1;
        if (change >= 0 && (change == 1) == paused) return -1;
        if (change >= 0) paused = change == 1;
        return change;
    }
    int TakeFocusChange() {
        int change = focusPending;
        focusPending = -1;
        return change;
    }

  private:
    static constexpr int kNone = -1;
    static constexpr Vec2 kOffScreen{-1, -1};

    std::vector<PointerEvent> pending;
    int leading = kNone;  // the pointer the engine follows while it is down
    bool backPending = false;
    bool backDown = false;
    int pausePending = -1;
    int focusPending = -1;
    bool paused = false;
    bool pressed = false;
    Vec2 position;
};

}  // namespace twinless
