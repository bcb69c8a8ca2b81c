#pragma once
// UnlockCollectionView: the panel of a locked set on the collection screen, its cost, the
// player's points and the button that unlocks it.
#include "model/CollectableType.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "theme/ColoredView.h"

namespace twinless {

class CollectionDisplay;
class GameStateComponent;
class MenuManager;
class PointsCollectedLabel;
class UnlockStore;

class UnlockCollectionView : public ColoredView {
  public:
    void ConstructUnlockView(CollectionDisplay& collectionDisplay, UnlockStore& unlockStore,
                             CollectableType collectableType);
    void TryUnlockCollectable();
    void DisplayColors(const ColorSettings& colorSettings) override;

    // Set in the scene.
    Ref<Image> unlockImage;
    Ref<PointsCollectedLabel> currentPointText;
    Ref<Text> unlockCostText;
    Ref<MenuManager> menuManager;

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    Ref<CollectionDisplay> collectionDisplay;
    UnlockStore* unlockStore = nullptr;  // the display's, which outlives this view's use of it
    CollectableType collectableType = CollectableType::seashell;
    Ref<GameStateComponent> gameState;
};

}  // namespace twinless
