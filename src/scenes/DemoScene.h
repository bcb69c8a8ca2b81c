#pragma once
// "Demo": a small scene that shows the engine at work until the game's scenes exist: a title, a
// button and a counter of taps, laid out by a vertical group on a canvas. Node names are listed in
// docs/automation.md.
#include "platform/core/SceneRegistry.h"

namespace twinless {

inline constexpr const char* DemoSceneName = "Demo";

void RegisterDemoScene(SceneRegistry& registry);

}  // namespace twinless
