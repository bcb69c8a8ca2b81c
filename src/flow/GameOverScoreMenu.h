/*
 * Declares a menu that is also a listener to the saved game progress. Opening it refreshes every
 * figure, while a progress update changes only the set's name.
 */
#pragma once
// GameOverScoreMenu: the third results menu, the set's best scores and the point balance.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "menus/ColoredMenu.h"
#include "menus/PointsCollectedLabel.h"
#include "menus/ScoreMenu.h"
#include "persistence/IGameState.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace twinless {

class MenuManager;
class ScoreManager;

class GameOverScoreMenu : public ColoredMenu, public IGameStateListener<GameData> {
  public:
    GameOverScoreMenu();
    ~GameOverScoreMenu() override;
    void DidOpen() override;
    void StateUpdated(std::shared_ptr<GameData> newState) override;
    // An empty currentScore means that no entry of the list is the score just made.
    void ShowStats(std::vector<int32_t>& scores, std::optional<int> currentScore);
    void ShowPointCount(int points);
    void GoToCollection();
    void ShowCollectableSelectMenu();
    void DisplayColors(const ColorSettings& colorSettings) override;

    // Set in the scene.
    Ref<ScoreManager> scoreManager;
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
    // Null until Start builds it on the scene's store; the point display is skipped while it is
    // null.
    std::unique_ptr<UnlockStore> unlockStore;
    // The set selected when the menu started, which DidOpen compares with the selection at
    // opening.
    CollectableType collectablePlayed = CollectableType::seashell;
    // True once Start has subscribed to the progress, so OnDestroy knows whether to unsubscribe.
    bool subscribed = false;
};

}  // namespace twinless
