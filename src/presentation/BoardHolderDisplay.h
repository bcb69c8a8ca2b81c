#pragma once
// BoardHolderDisplay: the board frame's animations: shown and hidden with the input, a shake for
// a wrong selection and a pulse for a correct one.
#include "gameplay/GamePlayState.h"
#include "gameplay/PlayerInput.h"
#include "platform/anim/Animator.h"

namespace twinless {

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
