/*
 * Ties an object's life to its entry in the input gate, and keeps the flag the gate's calls flip.
 */
#include "gameplay/PlayerInput.h"

#include "gameplay/PlayerInputManager.h"

namespace twinless {

void PlayerInput::EnableInput() {
    playerInputsEnabled = true;
}

void PlayerInput::DisableInput() {
    playerInputsEnabled = false;
}

void PlayerInput::Awake() {
    InputGate(GetEngine()).AddObject(*this);
}

void PlayerInput::OnDestroy() {
    InputGate(GetEngine()).RemoveObject(*this);
}

}  // namespace twinless
