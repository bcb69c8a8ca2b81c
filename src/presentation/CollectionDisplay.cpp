/*
 * Draws one set of pieces at a time from three stored documents: game progress, collection and
 * unlocks. Updates and the next and previous buttons all end in DisplayCollectable, which
 * refreshes title, colours and unlock panel and then has DisplayCollection rebuild the grid, count
 * and medal. The looped list holds the browsing position, while currentType holds the set the game
 * has selected. Nothing is drawn from an update until game data and then a collection have come
 * in.
 */
#include "presentation/CollectionDisplay.h"

#include <string>

#include "platform/l10n/Localization.h"

#include <memory>

#include "audio/AudioManager.h"
#include "content/GameAssets.h"
#include "model/AttributeList.h"
#include "persistence/GameStateComponent.h"
#include "platform/core/Engine.h"
#include "platform/ui/UiEngine.h"
#include "presentation/CollectableGridDisplay.h"
#include "presentation/ProgressEffectManager.h"
#include "presentation/UnlockCollectionView.h"
#include "progression/UnlockStore.h"

namespace twinless {

CollectionDisplay::CollectionDisplay() : collectableTypes(AllCollectableTypes()) {}

// Defined here, where UnlockStore is a complete type, because the unique_ptr member needs that to
// delete it; the header only declares the class.
CollectionDisplay::~CollectionDisplay() = default;

void CollectionDisplay::Start() {
    Engine& engine = GetEngine();
    GameStateComponent& store = RequireStore(engine);
    gameState = store;
    colorContextManager = engine.FindFirst<ColorContextManager>();
    // Made before the subscriptions below, since drawing after an update asks it whether the set
    // is unlocked.
    unlockStore = std::make_unique<UnlockStore>(store.Store());
    subscribed = true;
    store.Store().Subscribe<GameData>(*this);
    store.Store().Subscribe<CollectionData>(*this);
    store.Store().Subscribe<UnlockData>(*this);
}

void CollectionDisplay::OnDestroy() {
    GameStateComponent* store = gameState.Get();
    // The store may be gone before this screen, and without a completed Start there is nothing to
    // unsubscribe.
    if (!store || !subscribed) return;
    store->Store().Unsubscribe<GameData>(*this);
    store->Store().Unsubscribe<CollectionData>(*this);
    store->Store().Unsubscribe<UnlockData>(*this);
}

void CollectionDisplay::StateUpdated(std::shared_ptr<GameData> newState) {
    gameData = std::move(newState);
    // Runs the other overload again with the collection already held, so new progress also moves
    // the screen to the selected set.
    if (collectionData) StateUpdated(collectionData);
}

void CollectionDisplay::StateUpdated(std::shared_ptr<CollectionData> newState) {
    // A collection that comes before any game data is not kept, because the set to show is read
    // from the game data.
    if (!gameData) return;
    collectionData = std::move(newState);
    currentType = gameData->selectedType;
    // Moves the browsing position too, so next and previous continue from the selected set.
    collectableTypes.GoTo(currentType);
    DisplayCollectable(currentType);
}

void CollectionDisplay::StateUpdated(std::shared_ptr<UnlockData>) {
    // Uses the browsing position, not currentType, so that an unlock redraws the set the player is
    // looking at instead of jumping away. The document itself is not read here; the lock is asked
    // of unlockStore.
    if (collectionData) DisplayCollectable(collectableTypes.CurrentValue());
}

void CollectionDisplay::NextCollectable() {
    PlayGameSound(GetEngine(), AudioManager::Sound::menuPositive);
    DisplayCollectable(collectableTypes.GetNext());
}

void CollectionDisplay::PreviousCollectable() {
    PlayGameSound(GetEngine(), AudioManager::Sound::menuPositive);
    DisplayCollectable(collectableTypes.GetPrevious());
}

// Draws the given set without moving the browsing position: callers move collectableTypes first,
// or Shown() would name another set than the one drawn.
void CollectionDisplay::DisplayCollectable(CollectableType collectableType) {
    if (ProgressEffectManager* effects = progressEffectManager.Get())
        effects->ShowCollectableType(collectableType);
    if (Text* title = collectionTitle.Get()) {
        if (GameAssets* assets = FindAssets(GetEngine()))
            title->SetText(assets->GetCollectableName(collectableType));
    }
    if (ColorContextManager* colors = colorContextManager.Get())
        colors->UpdateColorToCollectable(collectableType);
    // With no unlock store yet, the set counts as locked; the panel then appears but is not filled
    // in.
    bool unlocked = unlockStore && unlockStore->CollectableUnlocked(collectableType);
    DisplayUnlockOption(!unlocked, collectableType);
    if (CollectableGridDisplay* grid = collectableGrid.Get()) grid->GetNode().SetActive(unlocked);
    // Runs for a locked set too: its grid is inactive, but the count and the medal are still
    // brought up to date.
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
    if (GetEngine().LayoutDirty()) Ui(GetEngine()).Layout();
    AttributeList registry;
    std::vector<CollectableStatePtr> pieces =
        registry.AllCombonations(registry.GetAttributesForCollectable(collectableType));
    // The grid takes pointers to the interface, and a vector of one pointer type does not convert
    // to a vector of another, so the pointers are copied across.
    std::vector<ICollectableStatePtr> states(pieces.begin(), pieces.end());
    grid->ResetGrid();
    // With a null listener, taps on these items are ignored.
    std::vector<Ref<Collectable>> items = grid->SetGridObjects(states, nullptr);
    bool complete = true;
    int found = 0;
    for (const Ref<Collectable>& ref : items) {
        Collectable* item = ref.Get();
        if (!item) continue;
        // A piece is new when the collection lacks it. If 4 of 16 pieces are new, found ends at
        // 12, those 4 are locked and complete is false, so the medal stays hidden.
        if (!collectionData->IsNewCollectable(item->State().get())) {
            ++found;
            continue;
        }
        item->ShowLocked();
        complete = false;
    }
    if (Text* count = collectionCount.Get())
        count->SetText(Texts(GetEngine())
                           .Get("Collection/Count", {{"found", std::to_string(found)},
                                                     {"total", std::to_string(pieces.size())}}));
    if (Node* medal = collectionCompleted.Get()) medal->SetActive(complete);
}

}  // namespace twinless
