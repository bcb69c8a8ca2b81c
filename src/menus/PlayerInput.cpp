/*
 * Switches the playerInputsEnabled flag on and off; creation and destruction do nothing more.
 */
#include "menus/PlayerInput.h"

namespace twinless {

void PlayerInput::EnableInput() { playerInputsEnabled = true; }

void PlayerInput::DisableInput() { playerInputsEnabled = false; }

void PlayerInput::Awake() {}

void PlayerInput::OnDestroy() {}

}  // namespace twinless
