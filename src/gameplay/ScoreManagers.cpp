/*
 * Three independent reactions to the same game announcements: the running score goes to its label,
 * points go to the unlock store, and found pieces go to the list and the saved collection. Points
 * are paid in whole thresholds during play and the rest at the end. Since a correct selection can
 * be announced twice, points and pieces each compare its score with the last one they saw.
 */
#include "gameplay/ScoreManagers.h"

#include <stdexcept>

#include "gameplay/SceneObjects.h"
#include "model/RandomElement.h"
#include "persistence/GameState.h"
#include "persistence/GameStateAccess.h"
#include "progression/UnlockStore.h"

namespace twinless {

using Action = GamePlayState::LastAction;

void ScoreManager::Start() {
    score = 0;
    Show();
}

void ScoreManager::Show() {
    if (IScoreListener* label = scoreLabel.Get()) label->SetScore(score);
}

void ScoreManager::StateUpdated(GamePlayState state) {
    score = state.score;
    relaxed = state.relaxedPace;
    Show();
}

std::vector<int32_t>& ScoreManager::Scores(CollectableType type) {
    std::shared_ptr<GameData> progress = SceneStore(GetEngine()).GameProgress();
    if (!progress) throw std::logic_error("the game progress is not loaded");
    return progress->ScoreForCollectable(type);
}

// Defined where UnlockStore.h is included, since destroying the owned unlockStore needs the
// complete type.
AddPointManager::AddPointManager() = default;
AddPointManager::~AddPointManager() = default;

void AddPointManager::StateUpdated(GamePlayState state) {
    if (state.lastAction == Action::gameStart) isNewGame = true;
    if (state.lastAction == Action::correct && isNewGame) CheckScore(state.score);
    if (state.lastAction == Action::gameEnd && isNewGame) {
        // Cleared before the rest is paid, so another gameEnd pays nothing until a new gameStart.
        isNewGame = false;
        AddRemainingScore(state.score);
    }
}

void AddPointManager::CheckScore(int score) {
    // Zero is a multiple of any threshold, hence the separate test for a score above 0.
    bool milestone = score > 0 && score % addScoreThreashold == 0;
    int before = previousScore;
    // Updated for every score checked, milestone or not. A second announcement of the same
    // milestone then finds before equal to score and pays nothing.
    previousScore = score;
    if (score != before && milestone) AddPoints(addScoreThreashold);
}

void AddPointManager::AddRemainingScore(int score) {
    // Only what the milestones have not paid: with a threshold of 10, a game that passes 10 and 20
    // and ends at 23 gets 3 here.
    int remainder = score % addScoreThreashold;
    if (remainder > 0) AddPoints(remainder);
}

void AddPointManager::AddPoints(int points) {
    // Made on first use: the store may wake after this object in the scene.
    if (!unlockStore) unlockStore = std::make_unique<UnlockStore>(SceneStore(GetEngine()));
    unlockStore->AddPoints(points);
}

void CollectionManager::StateUpdated(GamePlayState state) {
    if (state.lastAction == Action::gameStart) {
        ResetCurrentCollectedPeices();
        prevScore = 0;
    } else if (state.lastAction == Action::correct && state.score != prevScore) {
        // Kept even when the record carries no piece, so that score is settled either way.
        prevScore = state.score;
        if (state.lastCollected) AddToCollection(state.lastCollected);
    }
}

void CollectionManager::AddToCollection(const ICollectableStatePtr& piece) {
    GameState& store = SceneStore(GetEngine());
    bool isNew = false;
    if (std::shared_ptr<CollectionData> collection = store.CollectionData()) {
        isNew = collection->AddNewCollectable(piece.get());
        // A piece the collection already holds changes nothing, so no save is made.
        if (isNew) store.SaveData(collection);
    }
    collectedStates.push_back({piece, isNew});
}

CollectableType CollectionManager::type() const {
    std::shared_ptr<GameData> progress = SceneStore(GetEngine()).GameProgress();
    return progress ? progress->selectedType : CollectableType::seashell;
}

bool CollectionManager::IsNewCollecable(const ICollectableState& piece) const {
    for (const CollectedPeice& entry : collectedStates) {
        // The first matching entry answers, so a piece listed twice reports the flag of its first
        // find.
        if (entry.collectableState.get() == &piece) return entry.newPeice;
    }
    throw std::out_of_range("the piece was not found in this game");
}

ICollectableStatePtr CollectionManager::RandomCollectedPeice() const {
    if (collectedStates.empty()) return nullptr;
    return RandomElement::RandomListElement(collectedStates).collectableState;
}

}  // namespace twinless
