/*
 * Turns the time between correct selections into praise: Update runs the timer while input is
 * enabled and the game is in play, and StateUpdated compares it with two limits before restarting
 * it. After a wrong selection, the next correct one earns no praise.
 */
#include "presentation/PlayerFeedBackManager.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace twinless {

using Action = GamePlayState::LastAction;

void PlayerFeedBackManager::Update() {
    if (!playerInputsEnabled || !isPlayingGame) return;
    timer += GetTime().DeltaTime();
    GetEngine().RequestFrameWhileTimeRuns(false);
}

void PlayerFeedBackManager::FlowUpdated(IGameFlowState& gameFlow) {
    isPlayingGame = gameFlow.StateValue() == GameFlowValue::game;
}

void PlayerFeedBackManager::SetInternalState(int currentScore) {
    lastScore = currentScore;
    timer = 0;
    choseIncorrect = false;
}

bool PlayerFeedBackManager::ShouldShowPlayerFeedback(const GamePlayState& state) const {
    return !choseIncorrect && state.lastAction == Action::correct && lastScore < state.score;
}

// Praise is judged before the reset, since SetInternalState zeroes the timer and raises lastScore
// to the new score, which would fail the test.
void PlayerFeedBackManager::StateUpdated(GamePlayState state) {
    if (state.lastAction == Action::gameStart) SetInternalState(state.score);
    streak = state.streak;
    if (ShouldShowPlayerFeedback(state)) ShowPlayerFeedbackEffect(state.difficulty);
    if (state.lastAction == Action::correct) SetInternalState(state.score);
    if (state.lastAction == Action::wrong) choseIncorrect = true;
}

void PlayerFeedBackManager::ShowPlayerFeedbackEffect(int difficulty) {
    // Zero counts as 1, so difficulties 0 and 1 have the same limits. With a multiplier of 0.5,
    // difficulty 2 gives k = 1 and doubles both.
    int d = difficulty > 0 ? difficulty : difficulty + 1;
    float k = float(d) * difficultyTimeMultipler;
    bool amazing = timer < amazingTimeMultipler * (1 + k);
    bool good = !amazing && timer < goodTimeMultipler * (1 + k);
    if ((!amazing && !good) || playerInteration.Empty()) return;
    // One praise at a time: two words on top of each other read as neither.
    if (PlayerInterationEffect* previous = currentPraise.Get()) previous->EndEffect();
    PlayerInterationEffect& effect = playerInteration.Instantiate(GetNode());
    currentPraise = effect;
    effect.SetStreak(streak);
    if (amazing) {
        effect.ShowAmazing();
    } else {
        effect.ShowGood();
    }
}

}  // namespace twinless
