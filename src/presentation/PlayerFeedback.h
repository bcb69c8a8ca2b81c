#pragma once
// Answers to the player's selections: CollectedSoundManager (a wrong sound, a correct sound whose
// pitch climbs with the streak and turns into a chime), PlayerFeedBackManager (praise for quick
// selections, more time allowed at higher difficulty), PlayerInterationEffect (the praise itself)
// and BoardHolderDisplay (the board frame's animations).
#include <string>
#include <vector>

#include "gameplay/GameFlow.h"
#include "gameplay/GamePlayState.h"
#include "gameplay/PlayerInput.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/core/Template.h"
#include "platform/ui/Text.h"
#include "presentation/GameEffect.h"

namespace twinless {

class CollectedSoundManager : public Component, public IGamePlayStateListener {
  public:
    void StateUpdated(GamePlayState state) override;

    // Set in the scene.
    int numUntilChime = 3;
    float startPitch = 1.0f;
    float endPitch = 2.0f;

  private:
    void PlayCorrect();
    void PlayIncorrect();
    int currentCorrectPlay = 0;
};

class PlayerInterationEffect : public GameEffect {
  public:
    void ShowAmazing();
    void ShowGood();
    // The streak the praise is for, told before it shows: a longer streak earns a stronger word.
    void SetStreak(int value) { streak = value; }
    const std::string& ShownKey() const { return shownKey; }

    // Set in the template. amazingText and goodText praise a streak of 1; entry i of a streak
    // list praises a streak of i + 2, and its last entry every longer streak.
    Ref<Text> text;
    std::string amazingText;
    std::string goodText;
    std::vector<std::string> amazingStreakTexts;
    std::vector<std::string> goodStreakTexts;
    Ref<ParticleSystem> amazingParticle;
    Ref<ParticleSystem> goodParticle;

    // The key for a streak: the first text up to a streak of 1, then one step up the list per
    // streak, staying on the list's last word.
    static const std::string& KeyForStreak(const std::string& first,
                                           const std::vector<std::string>& higher, int streak);

  private:
    void Show(const std::string& key, ParticleSystem* particle);
    int streak = 1;
    std::string shownKey;
};

class PlayerFeedBackManager : public PlayerInput,
                              public IGamePlayStateListener,
                              public IGameFlowStateListener {
  public:
    void StateUpdated(GamePlayState state) override;
    void FlowUpdated(IGameFlowState& gameFlow) override;
    float Timer() const { return timer; }

    // Set in the scene.
    float difficultyTimeMultipler = 0;
    float amazingTimeMultipler = 0;
    float goodTimeMultipler = 0;
    Template<PlayerInterationEffect> playerInteration;

  protected:
    void Update() override;

  private:
    bool ShouldShowPlayerFeedback(const GamePlayState& state) const;
    void ShowPlayerFeedbackEffect(int difficulty);
    void SetInternalState(int currentScore);

    float timer = 0;
    bool choseIncorrect = false;
    bool isPlayingGame = false;
    int lastScore = 0;
    int streak = 0;
    Ref<PlayerInterationEffect> currentPraise;  // a new praise replaces the one still showing
};

class BoardHolderDisplay : public PlayerInput, public IGamePlayStateListener {
  public:
    void EnableInput() override;
    void DisableInput() override;
    void StateUpdated(GamePlayState state) override;

    // Set in the scene: the states "ShowGameBoard", "HideGameBoard", "CorrectSelection" and
    // "WrongSelection".
    Ref<Animator> animator;

  private:
    void Play(const char* state);
};

}  // namespace twinless
