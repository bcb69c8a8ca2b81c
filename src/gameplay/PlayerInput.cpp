#include "gameplay/PlayerInput.h"

#include "gameplay/PlayerInputManager.h"

namespace twinless {

void PlayerInput::EnableInput() { playerInputsEnabled = true; }

void PlayerInput::DisableInput() { playerInputsEnabled = false; }

void PlayerInput::Awake() { PlayerInputManager::instance().AddObject(*this); }

void PlayerInput::OnDestroy() { PlayerInputManager::instance().RemoveObject(*this); }

}  // namespace twinless
