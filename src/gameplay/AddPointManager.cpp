/*
 * Pays points from play announcements: whole steps while the score climbs, the remainder when the
 * game ends. A score of 12 pays 5 at 5, 5 at 10 and 2 at the end.
 */
#include "gameplay/AddPointManager.h"

#include "persistence/GameState.h"
#include "persistence/GameStateAccess.h"
#include "progression/UnlockStore.h"

namespace twinless {

using Action = GamePlayState::LastAction;

AddPointManager::AddPointManager() = default;

AddPointManager::~AddPointManager() = default;

void AddPointManager::StateUpdated(GamePlayState state) {
    if (state.lastAction == Action::gameStart) isNewGame = true;
    if (state.lastAction == Action::correct && isNewGame) CheckScore(state.score);
    if (state.lastAction == Action::gameEnd && isNewGame) {
        // Cleared before paying, so a repeated gameEnd adds nothing until another gameStart
        // arrives.
        isNewGame = false;
        AddRemainingScore(state.score);
    }
}

void AddPointManager::CheckScore(int score) {
    bool milestone = score > 0 && score % addScoreThreashold == 0;
    int before = previousScore;
    previousScore = score;
    // The first announcement of 5 finds 4 as the previous score and pays; the second finds 5 and
    // does not.
    if (score != before && milestone) AddPoints(addScoreThreashold);
}

void AddPointManager::AddRemainingScore(int score) {
    int remainder = score % addScoreThreashold;
    if (remainder > 0) AddPoints(remainder);
}

void AddPointManager::AddPoints(int points) {
    // Made on first use: the store may wake after this object in the scene.
    if (!unlockStore) unlockStore = std::make_unique<UnlockStore>(SceneStore(GetEngine()));
    unlockStore->AddPoints(points);
}

}  // namespace twinless
