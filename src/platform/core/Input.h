#pragma once
// Input as the platform reports it. Backends (and the headless driver) feed it; the engine hands
// it out at one point of the frame: pointer events go through the UI's raycast at the start of the
// frame, the back key reads as "went down in this frame" for the whole frame after it was pressed,
// and pausing or resuming the application reaches every active component's OnApplicationPause.
#include <vector>

#include "platform/media/Color.h"

namespace twinless {

struct PointerEvent {
    enum class Type { Down, Move, Up };
    Type type = Type::Down;
    Vec2 position;  // screen pixels, from the top left
};

class Input {
public:
    Input() { pending.reserve(32); }

    // Called by backends at any time between frames.
    void PointerDown(Vec2 position) { pending.push_back({PointerEvent::Type::Down, position}); }
    void PointerMove(Vec2 position) { pending.push_back({PointerEvent::Type::Move, position}); }
    void PointerUp(Vec2 position) { pending.push_back({PointerEvent::Type::Up, position}); }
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
        return !pending.empty() || backPending || backDown || pausePending >= 0 || focusPending >= 0;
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
    std::vector<PointerEvent> pending;
    bool backPending = false;
    bool backDown = false;
    int pausePending = -1;
    int focusPending = -1;
    bool paused = false;
    bool pressed = false;
    Vec2 position;
};

}  // namespace twinless
