#pragma once
// CollectedSoundManager: the sound of each selection: a wrong sound, and a correct sound whose
// pitch climbs with the streak and turns into a chime past numUntilChime.
#include "gameplay/GamePlayState.h"
#include "platform/core/Component.h"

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

}  // namespace twinless
