#pragma once
// The "MainMenu" scene: the title and the buttons to play, to the collection, to the credits and
// to leave; the back key asks before quitting.
#include "platform/core/SceneRegistry.h"

namespace twinless {

void RegisterMainMenuScene(SceneRegistry& registry);

}  // namespace twinless
