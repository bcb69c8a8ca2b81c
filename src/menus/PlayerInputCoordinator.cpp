#include "menus/PlayerInputCoordinator.h"

#include "gameplay/PlayerInputManager.h"
#include "menus/MenuStack.h"
#include "platform/core/Engine.h"

namespace twinless {

void PlayerInputCoordinator::Start() {
    MenuStack& stack = GetEngine().Require<MenuStack>();
    menuStack = stack;
    started = stack.StackStarted.Subscribe([] { PlayerInputManager::instance().PauseInput(); });
    ended = stack.StackEnded.Subscribe([] { PlayerInputManager::instance().UnpauseInput(); });
    if (stack.Count() > 0) PlayerInputManager::instance().PauseInput();
}

void PlayerInputCoordinator::OnDestroy() {
    if (MenuStack* stack = menuStack.Get()) {
        stack->StackStarted.Unsubscribe(started);
        stack->StackEnded.Unsubscribe(ended);
    }
}

}  // namespace twinless
