/*
 * Copies the score and pace from each record it receives and passes the score to the label, if
 * there is one. Saved scores are fetched from the game progress on request, which throws
 * std::logic_error when none is loaded.
 */
#include "gameplay/ScoreManager.h"

#include <memory>
#include <stdexcept>

#include "persistence/GameState.h"
#include "persistence/GameStateAccess.h"

namespace twinless {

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

}  // namespace twinless
