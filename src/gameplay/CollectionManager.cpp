/*
 * Turns the announcements of a game into a list of found pieces and writes a new piece to the
 * saved collection at once. A start clears the list and the remembered score; a correct selection
 * adds a piece only if its score differs from the remembered one. The piece queries read that
 * list, while the selected set comes from the game progress.
 */
#include "gameplay/CollectionManager.h"

#include <memory>
#include <stdexcept>

#include "model/RandomElement.h"
#include "persistence/GameState.h"
#include "persistence/GameStateAccess.h"

namespace twinless {

using Action = GamePlayState::LastAction;

void CollectionManager::StateUpdated(GamePlayState state) {
    if (state.lastAction == Action::gameStart) {
        ResetCurrentCollectedPeices();
        prevScore = 0;
    } else if (state.lastAction == Action::correct && state.score != prevScore) {
        // Remembered before the piece is added, so a repeated announcement is dropped: scores 1,
        // 1, 2 add two pieces.
        prevScore = state.score;
        if (state.lastCollected) AddToCollection(state.lastCollected);
    }
}

void CollectionManager::AddToCollection(const ICollectableStatePtr& piece) {
    GameState& store = SceneStore(GetEngine());
    bool isNew = false;
    if (std::shared_ptr<CollectionData> collection = store.CollectionData()) {
        isNew = collection->AddNewCollectable(piece.get());
        if (isNew) store.SaveData(collection);
    }
    // Without a loaded collection the piece is still listed, as not new.
    collectedStates.push_back({piece, isNew});
}

CollectableType CollectionManager::type() const {
    std::shared_ptr<GameData> progress = SceneStore(GetEngine()).GameProgress();
    return progress ? progress->selectedType : CollectableType::seashell;
}

bool CollectionManager::IsNewCollecable(const ICollectableState& piece) const {
    for (const CollectedPeice& entry : collectedStates) {
        if (entry.collectableState.get() == &piece) return entry.newPeice;
    }
    throw std::out_of_range("the piece was not found in this game");
}

ICollectableStatePtr CollectionManager::RandomCollectedPeice() const {
    if (collectedStates.empty()) return nullptr;
    return RandomElement::RandomListElement(collectedStates).collectableState;
}

}  // namespace twinless
