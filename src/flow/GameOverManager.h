#pragma once
// The results stage: three navigation buttons (next, previous, play again) step through three
// results menus pushed on the menu stack (the end message with one found piece, the pieces found,
// the set's best scores); play again closes everything and ends the stage.
#include <vector>

#include "gameplay/GameFlow.h"
#include "menus/Menu.h"
#include "platform/core/Template.h"
#include "platform/ui/Button.h"

namespace twinless {

class MenuManager;

class GameOverManager : public Component, public IGameFlowState {
  public:
    GameFlowValue StateValue() const override { return GameFlowValue::results; }
    void StartGameFlowState(CollectableType collectableType) override;
    void ResetFlowState() override {}
    Event<>& End() override { return end; }

    void NextMenu();
    void PreviousMenu();
    void PlayAgain();
    bool Back();
    int ListIndex() const { return listIndex; }
    bool Active() const { return activeState; }

    // Set in the scene.
    Ref<MenuManager> menuManager;
    Ref<Button> nextButton;
    Ref<Button> previousButton;
    Ref<Button> playAgainButton;
    // The row that holds the three buttons. It is drawn above the menu layer, so that it stays over
    // the results menus it steps through; any other menu on top hides it, or it would cover that
    // menu's buttons and take their taps on a tall screen.
    Ref<Node> navigationRow;
    Template<Menu> gameOverMenu;
    Template<Menu> collectablesFoundMenu;
    Template<Menu> endMessageMenu;

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void MenuUpdate();
    bool NavMenuShouldActivate() const;
    void UpdateButtonsListPosition();
    void SetNavButtonsActive(bool active);
    void SetEnabledNavButtons(bool enabled);
    std::vector<Button*> NavButtons() const;

    std::vector<Template<Menu>> menus;
    int listIndex = -1;
    bool activeState = false;
    EventHandle added = 0;
    EventHandle removed = 0;
    Event<> end;
};

}  // namespace twinless
