#pragma once
// The "Credits" scene: who made the game and the open-source components it is built on, with
// their licences; back or its button returns to the main menu.
#include "platform/core/SceneRegistry.h"

namespace twinless {

void RegisterCreditsScene(SceneRegistry& registry);

}  // namespace twinless
