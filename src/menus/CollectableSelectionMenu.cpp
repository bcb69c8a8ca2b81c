/*
 * Fills a scrolling list with one button per set: a select button for an unlocked set, an unlock
 * button for a locked one. On opening, a routine adds the buttons one by one; later changes to the
 * saved GameData or UnlockData destroy the list and rebuild it at once. A tap goes from the button
 * to the menu, which asks the coordinator or the UnlockStore to act, and the list follows when the
 * store calls back. The makingButtons flag keeps the two ways of building apart. A separate small
 * component keeps an icon in step with the selected set.
 */
#include "menus/CollectableSelectionMenu.h"

#include "audio/AudioManager.h"
#include "content/GameAssets.h"
#include "gameplay/GameFlow.h"
#include "menus/MenuManager.h"
#include "menus/PointsCollectedLabel.h"
#include "menus/TutorialCoordinator.h"
#include "persistence/GameStateComponent.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "progression/UnlockStore.h"

namespace twinless {

namespace {
// Without loaded assets the type's own name stands in, so a button still has a text.
std::string SetName(Engine& engine, CollectableType type) {
    GameAssets* assets = FindAssets(engine);
    return assets ? assets->GetCollectableName(type) : std::string(CollectableTypeName(type));
}
}  // namespace

// --- select button ---

void CollectableSelectButton::Construct(CollectableSelectionMenu& parentMenu, CollectableType type,
                                        GameState& store) {
    selectionMenu = parentMenu;
    collectableType = type;
    std::shared_ptr<GameData> progress = store.GameProgress();
    // Read from the store, not from the menu, so a rebuilt button shows what the progress holds at
    // that moment. Without progress no button counts as selected.
    isSelected = progress && progress->selectedType == type;
    Display();
}

void CollectableSelectButton::Display() {
    if (Text* text = collectableText.Get()) text->SetText(SetName(GetEngine(), collectableType));
    if (Image* icon = collectableIcon.Get()) {
        if (GameAssets* assets = FindAssets(GetEngine()))
            icon->SetSprite(assets->GetIcon(collectableType));
    }
}

void CollectableSelectButton::SelectCollectable() {
    // A tap on the set already in use only sounds the refusal and never reaches the menu.
    if (isSelected) {
        PlayGameSound(GetEngine(), AudioManager::Sound::menuInvalid);
        return;
    }
    PlayGameSound(GetEngine(), AudioManager::Sound::menuPositive);
    if (CollectableSelectionMenu* menu = selectionMenu.Get())
        menu->SelectCollectable(collectableType);
}

void CollectableSelectButton::SetSelected(CollectableType selectedCollectable) {
    isSelected = selectedCollectable == collectableType;
    // Repaints with the palette last given to DisplayColors, as the face, rim and tick all depend
    // on the selection.
    DisplayColors(currentColorSettings);
}

void CollectableSelectButton::DisplayColors(const ColorSettings& colorSettings) {
    currentColorSettings = colorSettings;
    if (Text* text = collectableText.Get()) text->SetColor(colorSettings.highlight.ToColor());
    if (Image* image = buttonImage.Get()) {
        // The selected button swaps its accent face for the dark one and takes the accent as its
        // rim instead, so the two states differ in more than the tick.
        image->SetColor((isSelected ? colorSettings.darkBase : colorSettings.accent).ToColor());
        if (isSelected)
            image->SetRim(selectedRim, colorSettings.accent.ToColor(), selectedEdge, rimColor);
        else
            image->SetRim(rim, rimColor);
    }
    if (Node* tick = selectedTick.Get()) tick->SetActive(isSelected);
    if (Image* icon = collectableIcon.Get())
        icon->SetColor({1, 1, 1, 1});  // the icon keeps its own colours
}

// --- unlock button ---

CollectableUnlockButton::CollectableUnlockButton() = default;
// Defined in this file because deleting the unique_ptr needs the full UnlockStore type.
CollectableUnlockButton::~CollectableUnlockButton() = default;

void CollectableUnlockButton::Construct(CollectableSelectionMenu& menu, CollectableType type,
                                        GameState& store) {
    parentMenu = menu;
    collectableType = type;
    if (Text* title = collectableTitle.Get()) title->SetText(SetName(GetEngine(), type));
    unlockStore = std::make_unique<UnlockStore>(store);
    if (Text* cost = collectableCost.Get()) {
        // Costs are whole numbers of points and print as their digits alone.
        cost->SetText(std::to_string(unlockStore->GetCost(type)));
    }
}

void CollectableUnlockButton::UnlockCollectable() {
    // No sound here: the menu plays one once it knows whether the unlock succeeded.
    if (CollectableSelectionMenu* menu = parentMenu.Get()) menu->UnlockCollectable(collectableType);
}

void CollectableUnlockButton::DisplayColors(const ColorSettings& colorSettings) {
    if (Image* image = buttonBackground.Get()) image->SetColor(colorSettings.darkBase.ToColor());
    const Color highlight = colorSettings.highlight.ToColor();
    if (Text* text = collectableTitle.Get()) text->SetColor(highlight);
    if (Text* text = collectableCost.Get()) text->SetColor(highlight);
    if (Image* image = lockedIcon.Get()) image->SetColor(highlight);
}

// --- the menu ---

CollectableSelectionMenu::CollectableSelectionMenu() = default;
CollectableSelectionMenu::~CollectableSelectionMenu() = default;

void CollectableSelectionMenu::Start() {
    ColoredMenu::Start();
    Engine& engine = GetEngine();
    // Without a menu manager the coordinator stays null, and choosing a set then has no effect
    // beyond the button's sound.
    if (MenuManager* menus = menuManager.Get()) gameCoordinator = menus->gameCoordinator;
    GameStateComponent* storeComponent = FindStore(engine);
    if (!storeComponent) {
        Log::Error("The set selection found no saved progress to show");
        return;
    }
    gamestate = storeComponent;
    GameState& store = storeComponent->Store();
    // MakeButton and UpdatePointText do nothing without this, so it has to exist before either is
    // called.
    unlockStore = std::make_unique<UnlockStore>(store);
    TutorialCoordinator(engine, store, menuManager.Get())
        .MarkTutorialAsSeen(TutorialType::switchCollectables);
    // Plain callbacks: the save just above does not reach them.
    gameDataUpdate = store.AddUpdate<GameData>([this](std::shared_ptr<GameData> data) {
        if (data) UpdatedSelectedCollectable(*data);
    });
    unlockDataUpdate = store.AddUpdate<UnlockData>([this](std::shared_ptr<UnlockData> data) {
        if (data) UpdateUnlockedCollectable(*data);
    });
    // SelectCollectable compares against this value, so it is set before the first button can be
    // tapped.
    if (std::shared_ptr<GameData> progress = store.GameProgress())
        selectedCollectable = progress->selectedType;
    UpdatePointText();
    StartMakingButtons();
}

void CollectableSelectionMenu::OnDestroy() {
    ColoredMenu::OnDestroy();
    if (GameStateComponent* store = gamestate.Get()) {
        // The callbacks capture a bare pointer to this menu, so they must be removed before it is
        // gone. A handle still unset means Start never registered that callback.
        if (gameDataUpdate) store->Store().RemoveUpdate<GameData>(gameDataUpdate);
        if (unlockDataUpdate) store->Store().RemoveUpdate<UnlockData>(unlockDataUpdate);
    }
}

void CollectableSelectionMenu::StartMakingButtons() {
    Routine routine;
    // A rebuild in progress gets one frame to finish; the routine goes on after it in any case.
    routine.Step([this] { return makingButtons ? Wait::Frames(1) : Wait::None(); });
    // While the flag is set RemakeButtons returns at once, so it cannot add a second list to the
    // one growing here.
    routine.Do([this] { makingButtons = true; });
    for (int i = 0; i < CollectableTypeCount(); ++i) {
        // The step runs long after the loop has ended, so it captures its own copy of i. Each
        // button is followed by a pause: with eight sets, the last one appears after seven pauses.
        routine.Step([this, i] {
            MakeButton(CollectableType(i));
            return Wait::Seconds(buttonAppearTime);
        });
    }
    routine.Do([this] { makingButtons = false; });
    // The handle is kept so that DestroyButtons can stop the making halfway.
    makeButtonsRoutine = StartRoutine(std::move(routine));
}

// Appends one button to the end of the holder, so the order of the calls is the order of the list.
// Whether the set is unlocked is asked at this moment, which is why a one-by-one making and a
// later rebuild may choose different kinds for the same set.
void CollectableSelectionMenu::MakeButton(CollectableType type) {
    Node* holder = contentHolder.Get();
    GameStateComponent* store = gamestate.Get();
    if (!holder || !store || !unlockStore) return;
    if (unlockStore->CollectableUnlocked(type)) {
        // With no template set in the scene, the set is simply left out of the list.
        if (selectButtonBase.Empty()) return;
        CollectableSelectButton& button = selectButtonBase.Instantiate(*holder);
        button.GetNode().SetName(
            std::string(CollectableTypeName(type)));  // a path per set, for automation
        button.Construct(*this, type, store->Store());
    } else {
        if (unlockButtonBase.Empty()) return;
        CollectableUnlockButton& button = unlockButtonBase.Instantiate(*holder);
        button.GetNode().SetName(std::string(CollectableTypeName(type)));
        button.Construct(*this, type, store->Store());
    }
}

// Makes the whole list within one call, without pauses. It only appends, so DestroyButtons has to
// run first or each set would appear twice.
void CollectableSelectionMenu::RemakeButtons() {
    if (makingButtons) return;
    makingButtons = true;
    for (int i = 0; i < CollectableTypeCount(); ++i) MakeButton(CollectableType(i));
    makingButtons = false;
}

void CollectableSelectionMenu::DestroyButtons() {
    // Stopping the routine also drops its last step, which would have cleared the flag. Left set,
    // it would make the following RemakeButtons return early and leave the list empty.
    makingButtons = false;
    // The rebuild that follows makes the whole list; a one-by-one making still under way would
    // append a second button for each set it had not come to yet.
    if (makeButtonsRoutine) StopRoutine(makeButtonsRoutine);
    makeButtonsRoutine = 0;
    Node* holder = contentHolder.Get();
    if (!holder) return;
    for (size_t i = 0; i < holder->ChildCount(); ++i) holder->Child(i).Destroy();
}

// Gives the live buttons of both kinds in list order; children with neither component are passed
// over.
std::vector<Component*> CollectableSelectionMenu::Buttons() const {
    std::vector<Component*> buttons;
    Node* holder = contentHolder.Get();
    if (!holder) return buttons;
    for (size_t i = 0; i < holder->ChildCount(); ++i) {
        Node& child = holder->Child(i);
        // A destroyed child can still be listed under the holder, for instance right after a
        // rebuild.
        if (child.IsDestroyed()) continue;
        if (auto* select = child.GetComponent<CollectableSelectButton>())
            buttons.push_back(select);
        else if (auto* unlock = child.GetComponent<CollectableUnlockButton>())
            buttons.push_back(unlock);
    }
    return buttons;
}

void CollectableSelectionMenu::UpdatedSelectedCollectable(const GameData& gameData) {
    selectedCollectable = gameData.selectedType;
    // This order matters: DestroyButtons stops a making under way and clears the flag that would
    // block RemakeButtons.
    DestroyButtons();
    RemakeButtons();
    UpdatePointText();
}

// The data itself is not needed, because MakeButton and the point label both ask the UnlockStore.
void CollectableSelectionMenu::UpdateUnlockedCollectable(const UnlockData&) {
    DestroyButtons();
    RemakeButtons();
    UpdatePointText();
}

void CollectableSelectionMenu::UpdatePointText() {
    PointsCollectedLabel* label = pointText.Get();
    if (label && unlockStore) label->ShowPointCount(*unlockStore, unlockStore->CurrentPoints());
}

void CollectableSelectionMenu::SelectCollectable(CollectableType type) {
    if (type == selectedCollectable) return;
    // Neither selectedCollectable nor the buttons change here; both wait for the GameData
    // callback, so the list shows the saved choice and not the tapped one.
    if (IGameCoordinator* coordinator = gameCoordinator.Get()) coordinator->SelectCollectable(type);
}

void CollectableSelectionMenu::UnlockCollectable(CollectableType type) {
    // Also false when Start found no store, so the player hears the refusal in that case too.
    // Rebuilding the list is left to the UnlockData callback.
    bool ok = unlockStore && unlockStore->UnlockCollectable(type);
    PlayGameSound(GetEngine(),
                  ok ? AudioManager::Sound::menuUnlock : AudioManager::Sound::menuInvalid);
}

void CollectableSelectionMenu::Close() {
    PlayGameSound(GetEngine(), AudioManager::Sound::menuNegitive);
    if (MenuManager* manager = menuManager.Get()) manager->Close();
}

// Scrolling is turned on only once the menu has opened, and OnDisable turns it off again.
void CollectableSelectionMenu::DidOpen() {
    if (ScrollView* scroll = scrollRect.Get()) scroll->SetEnabled(true);
}

void CollectableSelectionMenu::OnDisable() {
    if (ScrollView* scroll = scrollRect.Get()) scroll->SetEnabled(false);
}

void CollectableSelectionMenu::DisplayColors(const ColorSettings& colorSettings) {
    if (Image* image = background.Get()) image->SetColor(colorSettings.darkBase.ToColor());
    if (Image* image = forground.Get()) image->SetColor(colorSettings.lightBase.ToColor());
    if (Image* image = closeButton.Get()) image->SetColor(colorSettings.negitiveAccent.ToColor());
}

// --- the icon of the selected set ---

void CollectableSelectionButton::Start() {
    GameStateComponent* store = FindStore(GetEngine());
    if (!store) return;
    gameState = store;
    store->Store().Subscribe<GameData>(*this);
}

void CollectableSelectionButton::OnDestroy() {
    // The reference is empty when Start found no store, and then there is no subscription to end.
    if (GameStateComponent* store = gameState.Get()) store->Store().Unsubscribe<GameData>(*this);
}

void CollectableSelectionButton::StateUpdated(std::shared_ptr<GameData> newState) {
    // Without data, an image or the assets, the icon keeps the sprite it had.
    if (!newState) return;
    Image* icon = iconImage.Get();
    GameAssets* assets = FindAssets(GetEngine());
    if (icon && assets) icon->SetSprite(assets->GetIcon(newState->selectedType));
}

}  // namespace twinless
