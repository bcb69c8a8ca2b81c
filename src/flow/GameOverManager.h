#pragma once
// The results stage: three navigation buttons (next, previous, play again) step through three
// results menus pushed on the menu stack (the end message with one found piece, the pieces found,
// the set's best scores); play again closes everything and ends the stage.
#include <string>
#include <vector>

#include "gameplay/GameFlow.h"
#include "menus/ColoredMenu.h"
#include "menus/ScoreMenu.h"
#include "platform/core/Template.h"
#include "platform/ui/Button.h"

namespace twinless {

class MenuManager;
class CollectionManager;
class ScoreManager;
class Collectable;
class CollectableGridDisplay;
class DisplayFactory;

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
    Ref<Button> nextButton;
    Ref<Button> previousButton;
    Ref<Button> playAgainButton;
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
    Ref<MenuManager> menuManager;
    EventHandle added = 0;
    EventHandle removed = 0;
    Event<> end;
};

struct EndMessageData {
    CollectableType type = CollectableType::seashell;  // not consulted when choosing
    std::string littleCollectable;
    std::string someCollectable;
    std::string mostCollectables;
    const std::string& EncourageKey(int score) const;
};

class EndMessages : public Component {
public:
    std::string EncouringText(int score, CollectableType type) const;
    const std::string& EncouringKey(int score, CollectableType type) const;

    // Set in the scene.
    std::string noCollectables;
    EndMessageData endMessages;
};

class EndMessageMenu : public ColoredMenu {
public:
    void ShowMessage();
    void ShowRandomPeice();
    void DisplayColors(const ColorSettings& colorSettings) override;

    // Set in the scene.
    Ref<Image> background;
    Ref<Image> collectableBackground;
    Ref<Collectable> collectable;
    Ref<Text> message;
    Ref<EndMessages> endMessages;

protected:
    void Start() override;
};

class CollectablesFoundMenu : public ColoredMenu {
public:
    void ShowCollectablesFound(const std::vector<ICollectableStatePtr>& pieces);
    void DisplayColors(const ColorSettings& colorSettings) override;

    // Set in the scene.
    Ref<Text> noCollectablesText;
    Ref<Image> backgroundImage;
    Ref<Image> insideImage;
    Ref<Text> titleText;
    Ref<CollectableGridDisplay> collectableGridDisplay;

protected:
    void Start() override;
};

class GameOverScoreMenu : public ColoredMenu, public IGameStateListener<GameData> {
public:
    GameOverScoreMenu();
    ~GameOverScoreMenu() override;
    void DidOpen() override;
    void StateUpdated(std::shared_ptr<GameData> newState) override;
    void ShowStats(std::vector<int32_t>& scores, std::optional<int> currentScore);
    void ShowPointCount(int points);
    void GoToCollection();
    void ShowCollectableSelectMenu();
    void DisplayColors(const ColorSettings& colorSettings) override;

    // Set in the scene.
    Ref<ScoreMenu> scoreMenu;
    Ref<Image> background;
    Ref<Button> collection;
    Ref<PointsCollectedLabel> pointsText;
    Ref<Text> collectableText;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ShowName(CollectableType type);
    Ref<MenuManager> menuManager;
    Ref<ScoreManager> scoreManager;
    std::unique_ptr<UnlockStore> unlockStore;
    CollectableType collectablePlayed = CollectableType::seashell;
    bool subscribed = false;
};

}  // namespace twinless
