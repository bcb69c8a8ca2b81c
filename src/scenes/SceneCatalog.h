#pragma once
// Every scene of the game, registered by name.
#include "platform/core/SceneRegistry.h"

namespace twinless {

void RegisterAllScenes(SceneRegistry& registry);
// The scene the game opens with: "MainMenu".
const char* StartSceneName(const SceneRegistry& registry);

}  // namespace twinless
