#pragma once
// The set selection: CollectableSelectionMenu lists the eight sets in a scroll view, a select
// button for each unlocked set and an unlock button with its price for each locked one. When it
// opens, its buttons appear one after another; whenever the selected set or the unlocks change, it
// rebuilds the whole list at once, with the points label. CollectableSelectionButton shows the
// selected set's icon wherever a scene places it.
#include <memory>

#include "menus/ColoredMenu.h"
#include "model/CollectableType.h"
#include "persistence/IGameState.h"
#include "platform/core/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "theme/ColoredView.h"

namespace twinless {

class CollectableSelectionMenu;
class IGameCoordinator;
class GameState;
class GameStateComponent;
class MenuManager;
class PointsCollectedLabel;
class UnlockStore;

class ICollectableSelectButton {
  public:
    virtual ~ICollectableSelectButton() = default;
    virtual void Construct(CollectableSelectionMenu& parentMenu, CollectableType collectableType,
                           GameState& gameState) = 0;
};

class CollectableSelectButton : public ColoredView, public ICollectableSelectButton {
  public:
    void Construct(CollectableSelectionMenu& parentMenu, CollectableType collectableType,
                   GameState& gameState) override;
    void Display();
    // The button's click handler.
    void SelectCollectable();
    void SetSelected(CollectableType selectedCollectable);
    void DisplayColors(const ColorSettings& colorSettings) override;
    CollectableType Type() const { return collectableType; }
    bool IsSelected() const { return isSelected; }

    // Set in the scene; the icon and the tick may be absent.
    Ref<Text> collectableText;
    Ref<Image> buttonImage;
    Ref<Image> collectableIcon;
    // The selected row differs by shape too: a tick shows and the plate's rim widens, in the
    // accent edged with a wider ink ring (`selectedEdge`); other rows keep the plate's own rim
    // (`rim`, `rimColor`).
    Ref<Node> selectedTick;
    float rim = 0, selectedRim = 0, selectedEdge = 0;
    Color rimColor{};

  private:
    CollectableType collectableType = CollectableType::seashell;
    Ref<CollectableSelectionMenu> selectionMenu;
    bool isSelected = false;
    ColorSettings currentColorSettings;
};

class CollectableUnlockButton : public ColoredView, public ICollectableSelectButton {
  public:
    CollectableUnlockButton();
    ~CollectableUnlockButton() override;
    void Construct(CollectableSelectionMenu& parentMenu, CollectableType collectableType,
                   GameState& gameState) override;
    // The button's click handler.
    void UnlockCollectable();
    void DisplayColors(const ColorSettings& colorSettings) override;
    CollectableType Type() const { return collectableType; }

    // Set in the scene.
    Ref<Image> buttonBackground;
    Ref<Text> collectableTitle;
    Ref<Text> collectableCost;
    Ref<Image> lockedIcon;

  private:
    Ref<CollectableSelectionMenu> parentMenu;
    CollectableType collectableType = CollectableType::seashell;
    std::unique_ptr<UnlockStore> unlockStore;
};

class CollectableSelectionMenu : public ColoredMenu {
  public:
    CollectableSelectionMenu();
    ~CollectableSelectionMenu() override;

    void SelectCollectable(CollectableType collectableType);
    void UnlockCollectable(CollectableType collectableType);
    // The close button's handler.
    void Close();
    using Menu::Close;
    void DidOpen() override;
    void UpdatedSelectedCollectable(const GameData& gameData);
    void UpdateUnlockedCollectable(const UnlockData& unlockData);
    void UpdatePointText();
    void RemakeButtons();
    void DestroyButtons();
    void DisplayColors(const ColorSettings& colorSettings) override;

    bool MakingButtons() const { return makingButtons; }
    CollectableType SelectedCollectable() const { return selectedCollectable; }
    // The buttons shown now (not those being destroyed), in list order.
    std::vector<Component*> Buttons() const;

    // Set in the scene.
    Template<CollectableSelectButton> selectButtonBase;
    Template<CollectableUnlockButton> unlockButtonBase;
    Ref<Node> contentHolder;
    Ref<ScrollView> scrollRect;
    Ref<Image> background;
    Ref<Image> forground;
    Ref<PointsCollectedLabel> pointText;
    Ref<Image> closeButton;
    float buttonAppearTime = 0.05f;

  protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void MakeButton(CollectableType collectableType);
    void StartMakingButtons();

    CollectableType selectedCollectable = CollectableType::seashell;
    Ref<IGameCoordinator> gameCoordinator;
    Ref<GameStateComponent> gamestate;
    std::unique_ptr<UnlockStore> unlockStore;
    bool makingButtons = false;
    RoutineHandle makeButtonsRoutine = 0;
    EventHandle gameDataUpdate = 0;
    EventHandle unlockDataUpdate = 0;
};

class CollectableSelectionButton : public Component, public IGameStateListener<GameData> {
  public:
    void StateUpdated(std::shared_ptr<GameData> newState) override;

    // Set in the scene.
    Ref<Image> iconImage;

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    Ref<GameStateComponent> gameState;
};

}  // namespace twinless
