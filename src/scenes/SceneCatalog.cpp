#include "scenes/SceneCatalog.h"

#include "scenes/CollectionScene.h"
#include "scenes/CreditsScene.h"
#include "scenes/DemoScene.h"
#include "scenes/GameScene.h"
#include "scenes/GalleryScene.h"
#include "scenes/MainMenuScene.h"

namespace twinless {

void RegisterAllScenes(SceneRegistry& registry) {
    RegisterDemoScene(registry);
    RegisterGalleryScenes(registry);
    RegisterGameScene(registry);
    RegisterMainMenuScene(registry);
    RegisterCollectionScene(registry);
    RegisterCreditsScene(registry);
}

const char* StartSceneName(const SceneRegistry& registry) {
    if (registry.Has("MainMenu")) return "MainMenu";
    return registry.Has(GameSceneName) ? GameSceneName : DemoSceneName;
}

}  // namespace twinless
