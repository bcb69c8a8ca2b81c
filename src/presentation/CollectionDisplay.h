#pragma once
// The collection screen. CollectionDisplay shows the eight sets one at a time: every possible
// piece of the set on show in a grid, the ones never found drawn locked, a medal when none is
// missing; a locked set shows the unlock panel (UnlockCollectionView) with its cost and the
// player's points instead. Browsing changes no document; any new game progress or collection
// brings the screen back to the selected set, and a change of the unlock document redraws the set
// on show. CollectionView holds the screen's buttons and colours, CompletionMedal the medal's;
// ProgressEffectManager shows the set's background particle effect, and ProgressEffect scales an
// effect by a progress fraction.
#include <memory>
#include <optional>

#include "model/CollectableType.h"
#include "model/LoopedList.h"
#include "persistence/IGameState.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "theme/ColoredView.h"
#include "theme/GradientMaker.h"

namespace twinless {

class CollectableGridDisplay;
class ColorContextManager;
class GameStateComponent;
class MenuManager;
class PointsCollectedLabel;
class ProgressEffectManager;
class SceneCoordinator;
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

class UnlockCollectionView : public ColoredView {
public:
    void ConstructUnlockView(CollectionDisplay& collectionDisplay, UnlockStore& unlockStore, CollectableType collectableType);
    void TryUnlockCollectable();
    void DisplayColors(const ColorSettings& colorSettings) override;

    // Set in the scene.
    Ref<Image> unlockImage;
    Ref<PointsCollectedLabel> currentPointText;
    Ref<Text> unlockCostText;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Ref<CollectionDisplay> collectionDisplay;
    UnlockStore* unlockStore = nullptr;  // the display's, which outlives this view's use of it
    CollectableType collectableType = CollectableType::seashell;
    Ref<MenuManager> menuManager;
    Ref<GameStateComponent> gameState;
};

class CollectionView : public ColoredView {
public:
    void MainMenu();
    void PlayGame();
    void ShowScores();
    void DisplayColors(const ColorSettings& colorSettings) override;

    // Set in the scene.
    Ref<Text> collectionType;
    Ref<Image> background;
    Ref<Image> gridBackground;
    Ref<Image> boardHolder;
    Ref<SceneCoordinator> sceneCoordinator;
    Ref<MenuManager> menuManager;

private:
    std::unique_ptr<GradientMaker> gradientMaker;
};

class CompletionMedal : public ColoredView {
public:
    void DisplayColors(const ColorSettings& colorSettings) override;

    // Set in the scene.
    Ref<Image> background;
    Ref<Image> forground;
    Ref<Image> icon;
};

class ProgressEffectManager : public Component, public IGameStateListener<GameData> {
public:
    void ShowCollectableType(CollectableType type);
    void StateUpdated(std::shared_ptr<GameData> newState) override;
    ParticleSystem* CurrentProgressEffect() const { return currentProgressEffect.Get(); }
    std::optional<CollectableType> ShownType() const { return collectableType; }

    // Set in the scene: where the effect is made (a particle system draws only under a canvas);
    // the scene root when empty.
    Ref<Node> effectParent;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Ref<GameStateComponent> gameState;
    std::optional<CollectableType> collectableType;
    Ref<ParticleSystem> currentProgressEffect;
    bool subscribed = false;
};

class ProgressEffect : public Component {
public:
    void UpdateProgress(float progressPrecent);

    // Set in the scene.
    Ref<ParticleSystem> particle;
    int maxEmission = 0;
    int minEmission = 0;
    float maxSpeed = 0;
    float minSpeed = 0;
};

}  // namespace twinless
