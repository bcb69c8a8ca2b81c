#pragma once
// The "Game" scene: the board, the timer bar, the score, the results navigation, the menus and
// every manager of a game, with the values the scene sets.
#include "navigation/SceneCoordinator.h"
#include "platform/core/SceneRegistry.h"

namespace twinless {

void RegisterGameScene(SceneRegistry& registry);

}  // namespace twinless
