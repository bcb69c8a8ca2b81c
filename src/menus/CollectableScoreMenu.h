/*
 * Declares a menu that is both a coloured menu and a listener to the saved GameData, holding the
 * last data it was given beside its own browsing position.
 */
#pragma once
// CollectableScoreMenu: the menu in which the player browses the score tables of all eight sets.
#include <memory>

#include "menus/ColoredMenu.h"
#include "model/CollectableType.h"
#include "model/LoopedList.h"
#include "persistence/IGameState.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"

namespace twinless {

class GameStateComponent;
class MenuManager;
class ScoreMenu;
class UnlockStore;

class CollectableScoreMenu : public ColoredMenu, public IGameStateListener<GameData> {
  public:
    void DisplayColors(const ColorSettings& colorSettings) override;
    CollectableScoreMenu();
    // Must be defined where UnlockStore is complete, since this header only declares it.
    ~CollectableScoreMenu() override;
    void StateUpdated(std::shared_ptr<GameData> newState) override;
    void ShowCollectable(CollectableType collectableType);
    void NextCollectable();
    void PrevCollectable();
    // This declaration hides the base menu's Close, so the using line below makes that one
    // callable again.
    void Close();
    using Menu::Close;
    // The set being browsed, which may differ from the one selected in the saved game.
    CollectableType Shown() const { return ownedCollectables.CurrentValue(); }

    // Set in the scene.
    Ref<Text> collectableTitle;
    Ref<ScoreMenu> scoreMenu;

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    LoopedList<CollectableType> ownedCollectables;
    Ref<GameStateComponent> gameState;
    std::unique_ptr<UnlockStore> unlockStore;
    std::shared_ptr<GameData> gameData;
    bool subscribed = false;
};

}  // namespace twinless
