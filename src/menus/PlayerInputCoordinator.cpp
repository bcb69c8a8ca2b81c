/*
 * Turns the menu stack's start and end events into pausing and unpausing the input gate, from
 * Start until OnDestroy drops both subscriptions.
 */
#include "menus/PlayerInputCoordinator.h"

#include "gameplay/PlayerInputManager.h"
#include "menus/MenuStack.h"
#include "platform/core/Engine.h"

namespace twinless {

void PlayerInputCoordinator::Start() {
    MenuStack& stack = *menuStack;
    PlayerInputManager& gate = InputGate(GetEngine());
    started = stack.StackStarted.Subscribe([&gate] { gate.PauseInput(); });
    ended = stack.StackEnded.Subscribe([&gate] { gate.UnpauseInput(); });
    // A stack already open sent its start event before anyone here listened.
    if (stack.Count() > 0) gate.PauseInput();
}

void PlayerInputCoordinator::OnDestroy() {
    if (MenuStack* stack = menuStack.Get()) {
        stack->StackStarted.Unsubscribe(started);
        stack->StackEnded.Unsubscribe(ended);
    }
}

}  // namespace twinless
