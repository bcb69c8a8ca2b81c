#pragma once
// The collection screen. CollectionDisplay shows the eight sets one at a time: every possible
// piece of the set on show in a grid, the ones never found drawn locked, a medal when none is
// missing; a locked set shows the unlock panel (UnlockCollectionView) with its cost and the
// player's points instead. Browsing changes no document; any new game progress or collection
// brings the screen back to the selected set, and a change of the unlock document redraws the set
// on show.
#include <memory>

#include "model/CollectableType.h"
#include "model/LoopedList.h"
#include "persistence/IGameState.h"
#include "platform/ui/Text.h"
#include "theme/ColoredView.h"

namespace twinless {

class CollectableGridDisplay;
class ColorContextManager;
class GameStateComponent;
class ProgressEffectManager;
class UnlockCollectionView;
class UnlockStore;

class CollectionDisplay : public Component,
                          public IGameStateListener<GameData>,
                          public IGameStateListener<CollectionData>,
                          public IGameStateListener<UnlockData> {
  public:
    CollectionDisplay();
    ~CollectionDisplay() override;

    void NextCollectable();
    void PreviousCollectable();
    void DisplayCollectable(CollectableType collectableType);
    void DisplayUnlockOption(bool locked, CollectableType collectableType);
    void DisplayCollection(CollectableType collectableType);
    void StateUpdated(std::shared_ptr<GameData> newState) override;
    void StateUpdated(std::shared_ptr<CollectionData> newState) override;
    void StateUpdated(std::shared_ptr<UnlockData> newState) override;

    CollectableType Shown() const { return collectableTypes.CurrentValue(); }
    CollectableType CurrentType() const { return currentType; }

    // Set in the scene.
    Ref<UnlockCollectionView> unlockCollectionView;
    Ref<Text> collectionTitle;
    // Optional: how many of the set's pieces have been found ("12 of 16 found").
    Ref<Text> collectionCount;
    Ref<ProgressEffectManager> progressEffectManager;
    Ref<CollectableGridDisplay> collectableGrid;
    Ref<Node> collectionCompleted;

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    LoopedList<CollectableType> collectableTypes;
    CollectableType currentType = CollectableType::seashell;
    Ref<GameStateComponent> gameState;
    Ref<ColorContextManager> colorContextManager;
    std::unique_ptr<UnlockStore> unlockStore;
    std::shared_ptr<GameData> gameData;
    std::shared_ptr<CollectionData> collectionData;
    bool subscribed = false;
};

}  // namespace twinless
