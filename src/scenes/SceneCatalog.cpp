#include "scenes/SceneCatalog.h"

#include "scenes/DemoScene.h"

namespace twinless {

void RegisterAllScenes(SceneRegistry& registry) { RegisterDemoScene(registry); }

const char* StartSceneName(const SceneRegistry& registry) {
    return registry.Has("MainMenu") ? "MainMenu" : DemoSceneName;
}

}  // namespace twinless
