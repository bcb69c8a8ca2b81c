#pragma once
// Answers to the player's selections: CollectedSoundManager (a wrong sound, a correct sound whose
// pitch climbs with the streak and turns into a chime), PlayerFeedBackManager (praise for quick
// selections, more time allowed at higher difficulty), PlayerInterationEffect (the praise itself)
// and BoardHolderDisplay (the board frame's animations).
#include <string>

#include "presentation/GameEffect.h"
#include "gameplay/GameFlow.h"
#include "gameplay/GamePlayState.h"
#include "gameplay/PlayerInput.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/core/Template.h"
#include "platform/ui/Text.h"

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

    // Set in the template.
    Ref<Text> text;
    std::string amazingText;
    std::string goodText;
    Ref<ParticleSystem> amazingParticle;
    Ref<ParticleSystem> goodParticle;

private:
    void Show(const std::string& key, ParticleSystem* particle);
};

class PlayerFeedBackManager : public PlayerInput, public IGamePlayStateListener, public IGameFlowStateListener {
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
