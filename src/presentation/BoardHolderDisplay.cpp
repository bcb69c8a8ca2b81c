/*
 * Turns input being switched on or off, and each wrong or correct selection, into an animator
 * state through Play, which does nothing without an animator.
 */
#include "presentation/BoardHolderDisplay.h"

namespace twinless {

using Action = GamePlayState::LastAction;

void BoardHolderDisplay::Play(const char* state) {
    if (Animator* frame = animator.Get()) frame->Play(state, 0, 0);
}

void BoardHolderDisplay::EnableInput() {
    PlayerInput::EnableInput();
    Play("ShowGameBoard");
}

void BoardHolderDisplay::DisableInput() {
    PlayerInput::DisableInput();
    Play("HideGameBoard");
}

void BoardHolderDisplay::StateUpdated(GamePlayState state) {
    // A selection result that arrives while input is off is dropped, so it cannot replace the hide
    // animation.
    if (!playerInputsEnabled) return;
    if (state.lastAction == Action::wrong) Play("WrongSelection");
    if (state.lastAction == Action::correct) Play("CorrectSelection");
}

}  // namespace twinless
