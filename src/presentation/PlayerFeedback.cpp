/*
 * Answers correct and wrong selections with sound, praise and board animation. Three listeners
 * receive the game state separately: one picks a sound by the streak, one times the selection and
 * may create a praise effect, and one plays an animation of the board frame. The praise effect
 * must be told its streak before ShowAmazing or ShowGood, as these choose the text from it.
 */
#include "presentation/PlayerFeedback.h"

#include <algorithm>

#include "platform/core/Engine.h"

#include "audio/AudioManager.h"
#include "model/Math.h"
#include "platform/core/Time.h"
#include "platform/l10n/Localization.h"

namespace twinless {

using Action = GamePlayState::LastAction;

void CollectedSoundManager::StateUpdated(GamePlayState state) {
    if (state.lastAction == Action::wrong) PlayIncorrect();
    // A wrong selection has already sounded by now. At a score of zero or less the rest is
    // skipped, and the stored streak keeps its earlier value.
    if (state.score <= 0) return;
    currentCorrectPlay = state.streak;
    if (state.lastAction == Action::correct) PlayCorrect();
}

void CollectedSoundManager::PlayCorrect() {
    // With numUntilChime at 3, streaks of 1, 2 and 3 give ratios of 1/3, 2/3 and 1 and play the
    // selection sound; a streak of 4 is the first to chime.
    float ratio = float(currentCorrectPlay) / float(numUntilChime);
    if (ratio > 1) {
        PlayGameSound(GetEngine(), AudioManager::Sound::correctChime, 1, endPitch);
    } else {
        PlayGameSound(GetEngine(), AudioManager::Sound::correctSelection, 1,
                      Math::PercentValueRange(startPitch, endPitch, ratio));
    }
}

void CollectedSoundManager::PlayIncorrect() {
    PlayGameSound(GetEngine(), AudioManager::Sound::incorrectSelection, 1, 1);
}

const std::string& PlayerInterationEffect::KeyForStreak(const std::string& first,
                                                        const std::vector<std::string>& higher,
                                                        int streak) {
    if (streak <= 1 || higher.empty()) return first;
    // With two higher texts, a streak of 2 takes index 0, 3 takes index 1, and 9 is held at index
    // 1.
    return higher[size_t(std::min(streak - 2, int(higher.size()) - 1))];
}

void PlayerInterationEffect::Show(const std::string& key, ParticleSystem* particle) {
    shownKey = key;
    if (Text* label = text.Get()) label->SetText(Texts(GetEngine()).Get(key));
    if (particle) particle->Play();
    Construct(std::nullopt, nullptr, std::nullopt, std::nullopt);
}

void PlayerInterationEffect::ShowAmazing() {
    Show(KeyForStreak(amazingText, amazingStreakTexts, streak), amazingParticle.Get());
}
void PlayerInterationEffect::ShowGood() {
    Show(KeyForStreak(goodText, goodStreakTexts, streak), goodParticle.Get());
}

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

void PlayerFeedBackManager::StateUpdated(GamePlayState state) {
    if (state.lastAction == Action::gameStart) SetInternalState(state.score);
    streak = state.streak;
    if (ShouldShowPlayerFeedback(state)) ShowPlayerFeedbackEffect(state.difficulty);
    if (state.lastAction == Action::correct) SetInternalState(state.score);
    // The timer runs on after a wrong selection. The next correct one clears this flag but earns
    // no praise, because the test comes before the reset.
    if (state.lastAction == Action::wrong) choseIncorrect = true;
}

void PlayerFeedBackManager::ShowPlayerFeedbackEffect(int difficulty) {
    int d = difficulty > 0 ? difficulty : difficulty + 1;
    float k = float(d) * difficultyTimeMultipler;
    bool amazing = timer < amazingTimeMultipler * (1 + k);
    // The tighter limit is tried first, so good covers only the time between the two;
    // goodTimeMultipler has to be the larger for it to occur.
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

void BoardHolderDisplay::Play(const char* state) {
    if (Animator* frame = animator.Get()) frame->Play(state, 0, 0);
}

void BoardHolderDisplay::EnableInput() {
    PlayerInput::EnableInput();
    Play("ShowGameBoard");
}

void BoardHolderDisplay::DisableInput() {
    PlayerInput::DisableInput();
    Play("HideGameBoard");
}

void BoardHolderDisplay::StateUpdated(GamePlayState state) {
    // Without this test, a selection reported after DisableInput would replace the HideGameBoard
    // animation.
    if (!playerInputsEnabled) return;
    if (state.lastAction == Action::wrong) Play("WrongSelection");
    if (state.lastAction == Action::correct) Play("CorrectSelection");
}

}  // namespace twinless
