#include "presentation/CollectionDisplay.h"

#include "audio/AudioManager.h"
#include "content/GameAssets.h"
#include "navigation/SceneCoordinator.h"
#include "menus/MenuManager.h"
#include "menus/ScoreMenu.h"
#include "model/AttributeList.h"
#include "persistence/GameStateComponent.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/UiSystem.h"
#include "presentation/CollectableGridDisplay.h"
#include "progression/UnlockStore.h"
#include "theme/ColorContextManager.h"

namespace twinless {

namespace {
std::vector<CollectableType> AllSets() {
    std::vector<CollectableType> sets;
    for (int i = 0; i < 8; ++i) sets.push_back(CollectableType(i));
    return sets;
}
}  // namespace

CollectionDisplay::CollectionDisplay() : collectableTypes(AllSets()) {}
CollectionDisplay::~CollectionDisplay() = default;

void CollectionDisplay::Start() {
    Engine& engine = GetEngine();
    GameStateComponent& store = engine.Require<GameStateComponent>();
    gameState = store;
    colorContextManager = engine.FindFirst<ColorContextManager>();
    unlockStore = std::make_unique<UnlockStore>(store.Store());
    subscribed = true;
    store.Store().Subscribe<GameData>(*this);
    store.Store().Subscribe<CollectionData>(*this);
    store.Store().Subscribe<UnlockData>(*this);
}

void CollectionDisplay::OnDestroy() {
    GameStateComponent* store = gameState.Get();
    if (!store || !subscribed) return;
    store->Store().Unsubscribe<GameData>(*this);
    store->Store().Unsubscribe<CollectionData>(*this);
    store->Store().Unsubscribe<UnlockData>(*this);
}

void CollectionDisplay::StateUpdated(std::shared_ptr<GameData> newState) {
    gameData = std::move(newState);
    if (collectionData) StateUpdated(collectionData);
}

void CollectionDisplay::StateUpdated(std::shared_ptr<CollectionData> newState) {
    if (!gameData) return;
    collectionData = std::move(newState);
    currentType = gameData->selectedType;
    collectableTypes.GoTo(currentType);
    DisplayCollectable(currentType);
}

void CollectionDisplay::StateUpdated(std::shared_ptr<UnlockData>) {
    if (collectionData) DisplayCollectable(collectableTypes.CurrentValue());
}

void CollectionDisplay::NextCollectable() {
    PlayGameSound(AudioManager::Sound::menuPositive);
    DisplayCollectable(collectableTypes.GetNext());
}

void CollectionDisplay::PreviousCollectable() {
    PlayGameSound(AudioManager::Sound::menuPositive);
    DisplayCollectable(collectableTypes.GetPrevious());
}

void CollectionDisplay::DisplayCollectable(CollectableType collectableType) {
    if (ProgressEffectManager* effects = progressEffectManager.Get()) effects->ShowCollectableType(collectableType);
    if (Text* title = collectionTitle.Get()) {
        if (GameAssets* assets = GameAssets::instance()) title->SetText(assets->GetCollectableName(collectableType));
    }
    if (ColorContextManager* colors = colorContextManager.Get()) colors->UpdateColorToCollectable(collectableType);
    bool unlocked = unlockStore && unlockStore->CollectableUnlocked(collectableType);
    DisplayUnlockOption(!unlocked, collectableType);
    if (CollectableGridDisplay* grid = collectableGrid.Get()) grid->GetNode().SetActive(unlocked);
    DisplayCollection(collectableType);
}

void CollectionDisplay::DisplayUnlockOption(bool locked, CollectableType collectableType) {
    UnlockCollectionView* panel = unlockCollectionView.Get();
    if (!panel) return;
    panel->GetNode().SetActive(locked);
    if (locked && unlockStore) panel->ConstructUnlockView(*this, *unlockStore, collectableType);
}

void CollectionDisplay::DisplayCollection(CollectableType collectableType) {
    CollectableGridDisplay* grid = collectableGrid.Get();
    if (!grid || !collectionData) return;
    // The grid sizes its pieces from its rectangle: the screen's layout must be known first (the
    // screen opens before its first layout pass).
    if (GetEngine().LayoutDirty()) GetEngine().Ui().Layout();
    AttributeList registry;
    std::vector<CollectableStatePtr> pieces = registry.AllCombonations(registry.GetAttributesForCollectable(collectableType));
    std::vector<ICollectableStatePtr> states(pieces.begin(), pieces.end());
    grid->ResetGrid();
    std::vector<Ref<Collectable>> items = grid->SetGridObjects(states, nullptr);
    bool complete = true;
    for (const Ref<Collectable>& ref : items) {
        Collectable* item = ref.Get();
        if (!item || !collectionData->IsNewCollectable(item->State().get())) continue;
        item->ShowLocked();
        complete = false;
    }
    if (Node* medal = collectionCompleted.Get()) medal->SetActive(complete);
}

void UnlockCollectionView::Start() {
    ColoredView::Start();
    menuManager = GetEngine().FindFirst<MenuManager>();
    gameState = GetEngine().FindFirst<GameStateComponent>();
}

void UnlockCollectionView::OnDestroy() {
    if (ColorContextManager* context = contextManager.Get()) context->Unsubscribe(*this);
}

void UnlockCollectionView::ConstructUnlockView(CollectionDisplay& display, UnlockStore& store, CollectableType type) {
    collectionDisplay = display;
    unlockStore = &store;
    collectableType = type;
    if (Text* cost = unlockCostText.Get()) cost->SetText(std::to_string(store.GetCost(type)));
    if (PointsCollectedLabel* points = currentPointText.Get()) points->ShowPointCount(store, store.CurrentPoints());
}

void UnlockCollectionView::TryUnlockCollectable() {
    // The store belongs to the display; without it the panel was never shown for a set.
    if (!unlockStore || !collectionDisplay) return;
    if (unlockStore->UnlockCollectable(collectableType)) {
        PlayGameSound(AudioManager::Sound::menuUnlock);
    } else {
        PlayGameSound(AudioManager::Sound::menuInvalid, 0.5f, 1);
    }
}

void UnlockCollectionView::DisplayColors(const ColorSettings& colors) {
    PaintImage(unlockImage, colors.accent);
    if (Text* cost = unlockCostText.Get()) cost->SetColor(colors.accent.ToColor());
}

void CollectionView::MainMenu() {
    PlayGameSound(AudioManager::Sound::menuPositive);
    if (SceneCoordinator* scenes = sceneCoordinator.Get()) scenes->GoToMainMenu();
}

void CollectionView::PlayGame() {
    PlayGameSound(AudioManager::Sound::menuPositive);
    if (SceneCoordinator* scenes = sceneCoordinator.Get()) scenes->GoToGame();
}

void CollectionView::ShowScores() {
    PlayGameSound(AudioManager::Sound::menuPositive);
    if (MenuManager* menus = menuManager.Get()) menus->ShowAllScoreMenu();
}

void CollectionView::DisplayColors(const ColorSettings& colors) {
    PaintImage(boardHolder, colors.darkBase);
    PaintImage(gridBackground, colors.lightBase);
    if (Text* title = collectionType.Get()) title->SetColor(colors.highlight.ToColor());
    if (Image* image = background.Get()) {
        if (!gradientMaker) gradientMaker = std::make_unique<GradientMaker>(GetEngine().Renderer());
        image->SetSprite(gradientMaker->GraidentWithColors(colors.backgroundColors));
        image->SetColor({1, 1, 1, 1});
    }
}

void CompletionMedal::DisplayColors(const ColorSettings& colors) {
    PaintImage(background, colors.darkBase);
    PaintImage(forground, colors.midBase);
    PaintImage(icon, colors.lightBase);
}

void ProgressEffectManager::Start() {
    GameStateComponent* store = GetEngine().FindFirst<GameStateComponent>();
    if (!store) return;
    gameState = store;
    subscribed = true;
    store->Store().Subscribe<GameData>(*this);
}

void ProgressEffectManager::OnDestroy() {
    if (GameStateComponent* store = gameState.Get(); store && subscribed) store->Store().Unsubscribe<GameData>(*this);
}

void ProgressEffectManager::StateUpdated(std::shared_ptr<GameData> newState) {
    if (newState) ShowCollectableType(newState->selectedType);
}

void ProgressEffectManager::ShowCollectableType(CollectableType type) {
    if (collectableType && *collectableType == type) return;
    collectableType = type;
    try {
        if (ParticleSystem* shown = currentProgressEffect.Get()) shown->GetNode().Destroy();
        currentProgressEffect.Reset();
        GameAssets* assets = GameAssets::instance();
        if (!assets) throw std::runtime_error("no assets registry");
        const Template<ParticleSystem>& effect = assets->GetBackgroundParticleEffect(type);
        if (effect.Empty()) {
            Log::Message(Log::Format("No progress effect for {0}", CollectableTypeName(type)));
            return;
        }
        Node* parent = effectParent.Get();
        ParticleSystem& made = effect.Instantiate(parent ? *parent : GetEngine().SceneRoot());
        made.Play();
        currentProgressEffect = made;
    } catch (const std::exception&) {
        Log::Message("issue here");
    }
}

void ProgressEffect::UpdateProgress(float progressPrecent) {
    if (progressPrecent > 1 || progressPrecent < 0) {
        Log::Error("Invalid precent progress");
        return;
    }
    ParticleSystem* system = particle.Get();
    if (!system) return;
    system->settings.emissionRate = float(int(float(maxEmission - minEmission) * progressPrecent + float(minEmission)));
    system->settings.startSpeed = minSpeed + (maxSpeed - minSpeed) * progressPrecent;
}

}  // namespace twinless
