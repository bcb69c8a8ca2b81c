#include "scenes/SceneCatalog.h"

#include "scenes/DemoScene.h"
#include "scenes/GameScene.h"
#include "scenes/GalleryScene.h"

namespace twinless {

void RegisterAllScenes(SceneRegistry& registry) {
    RegisterDemoScene(registry);
    RegisterGalleryScenes(registry);
    RegisterGameScene(registry);
}

const char* StartSceneName(const SceneRegistry& registry) {
    if (registry.Has("MainMenu")) return "MainMenu";
    return registry.Has(GameSceneName) ? GameSceneName : DemoSceneName;
}

}  // namespace twinless
