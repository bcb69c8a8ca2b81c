/*
 * Switches the buttons' whole nodes, not just their response to clicks: on when the flow reaches
 * start, off when the last action is gameEnd. Other states leave them unchanged.
 */
#include "menus/GameSceneButtonManager.h"

namespace twinless {

void GameSceneButtonManager::SetButtonsActive(bool active) {
    for (const Ref<Button>& button : buttons) {
        if (Button* target = button.Get()) target->GetNode().SetActive(active);
    }
}

void GameSceneButtonManager::StateUpdated(GamePlayState state) {
    if (state.lastAction == GamePlayState::LastAction::gameEnd) SetButtonsActive(false);
}

void GameSceneButtonManager::FlowUpdated(IGameFlowState& gameFlow) {
    if (gameFlow.StateValue() == GameFlowValue::start) SetButtonsActive(true);
}

}  // namespace twinless
