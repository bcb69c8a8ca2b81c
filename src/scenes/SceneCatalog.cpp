#include "scenes/SceneCatalog.h"

#include "scenes/DemoScene.h"
#include "scenes/GalleryScene.h"

namespace twinless {

void RegisterAllScenes(SceneRegistry& registry) {
    RegisterDemoScene(registry);
    RegisterGalleryScenes(registry);
}

const char* StartSceneName(const SceneRegistry& registry) {
    return registry.Has("MainMenu") ? "MainMenu" : DemoSceneName;
}

}  // namespace twinless
