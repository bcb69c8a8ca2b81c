/*
 * Fills the unlock panel for one set and turns a press of its button into a purchase.
 * ConstructUnlockView has to run first, because it keeps the display, the store and the set type
 * that TryUnlockCollectable works with. The outcome of the purchase comes back as a bool and is
 * answered with a sound.
 */
#include "presentation/UnlockCollectionView.h"

#include "audio/AudioManager.h"
#include "menus/MenuManager.h"
#include "menus/PointsCollectedLabel.h"
#include "persistence/GameStateComponent.h"
#include "platform/core/Engine.h"
#include "presentation/CollectionDisplay.h"
#include "progression/UnlockStore.h"

namespace twinless {

void UnlockCollectionView::Start() {
    ColoredView::Start();
    gameState = FindStore(GetEngine());
}

void UnlockCollectionView::OnDestroy() {
    if (ColorContextManager* context = contextManager.Get()) context->Unsubscribe(*this);
}

void UnlockCollectionView::ConstructUnlockView(CollectionDisplay& display, UnlockStore& store,
                                               CollectableType type) {
    collectionDisplay = display;
    unlockStore = &store;
    collectableType = type;
    // GetCost throws std::out_of_range for a set without a price row, so pass a priced set.
    if (Text* cost = unlockCostText.Get()) cost->SetText(std::to_string(store.GetCost(type)));
    if (PointsCollectedLabel* points = currentPointText.Get())
        points->ShowPointCount(store, store.CurrentPoints());
}

void UnlockCollectionView::TryUnlockCollectable() {
    // The store belongs to the display; without it the panel was never shown for a set.
    if (!unlockStore || !collectionDisplay) return;
    // False means the set was already unlocked or the balance is below its cost.
    if (unlockStore->UnlockCollectable(collectableType)) {
        PlayGameSound(GetEngine(), AudioManager::Sound::menuUnlock);
    } else {
        PlayGameSound(GetEngine(), AudioManager::Sound::menuInvalid, 0.5f, 1);
    }
}

void UnlockCollectionView::DisplayColors(const ColorSettings& colors) {
    PaintImage(unlockImage, colors.accent);
    if (Text* cost = unlockCostText.Get()) cost->SetColor(colors.accent.ToColor());
}

}  // namespace twinless
