#pragma once
// GameSceneButtonManager: the game scene's buttons, usable only while a board is in play.
#include <vector>

#include "gameplay/GameFlow.h"
#include "gameplay/GamePlayState.h"
#include "platform/ui/Button.h"

namespace twinless {

// Shows the game scene's own buttons from the start of each game until its end.
class GameSceneButtonManager : public Component,
                               public IGamePlayStateListener,
                               public IGameFlowStateListener {
  public:
    void StateUpdated(GamePlayState state) override;
    void FlowUpdated(IGameFlowState& gameFlow) override;

    // Set in the scene.
    std::vector<Ref<Button>> buttons;

  private:
    void SetButtonsActive(bool active);
};

}  // namespace twinless
