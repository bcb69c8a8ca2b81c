#pragma once
// The "Collection" scene: every piece of one set at a time, found ones in colour, the rest
// locked; arrows browse the eight sets, a locked set offers its unlock; buttons lead to the main
// menu, to a game and to the scores of every set.
#include "platform/core/SceneRegistry.h"

namespace twinless {

void RegisterCollectionScene(SceneRegistry& registry);

}  // namespace twinless
