/*
 * Writes the pieces found, their total and the points into a label: Start subscribes to both
 * stored documents, each update keeps its part and redraws through Show, and OnDestroy
 * unsubscribes.
 */
#include "presentation/PlayerProgressLabel.h"

#include "persistence/GameStateComponent.h"
#include "persistence/UnlockData.h"
#include "platform/l10n/Localization.h"
#include "presentation/CollectionProgress.h"

namespace twinless {

void PlayerProgressLabel::Start() {
    GameStateComponent* store = FindStore(GetEngine());
    if (!store) return;
    gameState = store;
    subscribed = true;
    store->Store().Subscribe<CollectionData>(*this);
    store->Store().Subscribe<UnlockData>(*this);
}

void PlayerProgressLabel::OnDestroy() {
    // The store may be gone before this label, so the reference is checked again.
    if (GameStateComponent* store = gameState.Get(); store && subscribed) {
        store->Store().Unsubscribe<CollectionData>(*this);
        store->Store().Unsubscribe<UnlockData>(*this);
    }
}

void PlayerProgressLabel::StateUpdated(std::shared_ptr<CollectionData> newState) {
    collection = std::move(newState);
    Show();
}

void PlayerProgressLabel::StateUpdated(std::shared_ptr<UnlockData> newState) {
    // A null document leaves the last known points in place.
    if (newState) points = newState->purchasePoints;
    Show();
}

void PlayerProgressLabel::Show() {
    Text* label = text.Get();
    // Points that arrive before the collection are kept and shown once it comes.
    if (!label || !collection) return;
    const PieceCount count = CountAllPieces(*collection);
    label->SetText(Texts(GetEngine())
                       .Get(key, {{"found", std::to_string(count.found)},
                                  {"total", std::to_string(count.total)},
                                  {"points", std::to_string(points)}}));
}

}  // namespace twinless
