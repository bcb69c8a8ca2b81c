#include "flow/GameOverManager.h"

#include <typeinfo>

#include "audio/AudioManager.h"
#include "audio/GameAssets.h"
#include "flow/SceneNavigation.h"
#include "gameplay/SceneObjects.h"
#include "gameplay/ScoreManagers.h"
#include "menus/MenuManager.h"
#include "persistence/GameState.h"
#include "platform/core/Log.h"
#include "platform/l10n/Localization.h"
#include "presentation/Collectable.h"
#include "presentation/CollectableGridDisplay.h"
#include "presentation/DisplayFactory.h"
#include "progression/UnlockStore.h"

namespace twinless {

void GameOverManager::Start() {
    menuManager = GetEngine().Require<MenuManager>();
    SetNavButtonsActive(activeState);
    menus = {endMessageMenu, collectablesFoundMenu, gameOverMenu};
    MenuStack& stack = *menuManager->menuStack;
    added = stack.MenuAdded.Subscribe([this] { MenuUpdate(); });
    removed = stack.MenuRemoved.Subscribe([this] { MenuUpdate(); });
}

void GameOverManager::OnDestroy() {
    if (MenuManager* manager = menuManager.Get()) {
        if (MenuStack* stack = manager->menuStack.Get()) {
            stack->MenuAdded.Unsubscribe(added);
            stack->MenuRemoved.Unsubscribe(removed);
        }
    }
}

std::vector<Button*> GameOverManager::NavButtons() const {
    std::vector<Button*> buttons;
    for (Button* button : {nextButton.Get(), previousButton.Get(), playAgainButton.Get()}) {
        if (button) buttons.push_back(button);
    }
    return buttons;
}

void GameOverManager::StartGameFlowState(CollectableType) {
    activeState = true;
    SetNavButtonsActive(true);
    listIndex = -1;
    UpdateButtonsListPosition();
    SetEnabledNavButtons(NavMenuShouldActivate());
}

void GameOverManager::UpdateButtonsListPosition() {
    if (Button* next = nextButton.Get()) next->GetNode().SetActive(listIndex < int(menus.size()) - 1);
    if (Button* previous = previousButton.Get()) previous->GetNode().SetActive(listIndex >= 0);
}

void GameOverManager::NextMenu() {
    if (listIndex >= int(menus.size()) - 1) return;
    PlayGameSound(AudioManager::Sound::results);
    ++listIndex;
    menuManager->ShowMenu(menus[size_t(listIndex)]);
    UpdateButtonsListPosition();
}

void GameOverManager::PreviousMenu() {
    if (listIndex < 0) return;
    --listIndex;
    menuManager->Close();
    UpdateButtonsListPosition();
}

void GameOverManager::PlayAgain() {
    activeState = false;
    SetNavButtonsActive(false);
    menuManager->CloseAllMenus();
    end.Notify();
}

void GameOverManager::MenuUpdate() { SetEnabledNavButtons(NavMenuShouldActivate()); }

bool GameOverManager::NavMenuShouldActivate() const {
    MenuManager* manager = menuManager.Get();
    if (!manager) return false;
    if (listIndex < 0 || listIndex >= int(menus.size())) return manager->menuStack->IsEmpty();
    Menu* top = manager->Peek();
    return top && typeid(*top) == menus[size_t(listIndex)].RootType();
}

void GameOverManager::SetNavButtonsActive(bool active) {
    for (Button* button : NavButtons()) button->GetNode().SetActive(active);
}

void GameOverManager::SetEnabledNavButtons(bool enabled) {
    for (Button* button : NavButtons()) button->SetInteractable(enabled);
}

bool GameOverManager::Back() {
    Button* next = nextButton.Get();
    if (!activeState || !next || !next->Interactable() || listIndex < 0) return false;
    PlayGameSound(AudioManager::Sound::menuNegitive);
    PreviousMenu();
    return true;
}

const std::string& EndMessageData::EncourageKey(int score) const {
    if (score <= 30) return littleCollectable;
    if (score <= 49) return someCollectable;
    return mostCollectables;
}

const std::string& EndMessages::EncouringKey(int score, CollectableType) const {
    return score == 0 ? noCollectables : endMessages.EncourageKey(score);
}

std::string EndMessages::EncouringText(int score, CollectableType type) const {
    return Localization::Current().Get(EncouringKey(score, type));
}

void EndMessageMenu::Start() {
    ColoredMenu::Start();
    ShowMessage();
    ShowRandomPeice();
}

void EndMessageMenu::ShowMessage() {
    Engine& engine = GetEngine();
    ScoreManager* score = engine.FindFirst<ScoreManager>();
    CollectionManager* collection = engine.FindFirst<CollectionManager>();
    if (message && endMessages && score && collection) {
        message->SetText(endMessages->EncouringText(score->Score(), collection->type()));
    }
}

void EndMessageMenu::ShowRandomPeice() {
    Engine& engine = GetEngine();
    CollectionManager* collection = engine.FindFirst<CollectionManager>();
    DisplayFactory* factory = engine.FindFirst<DisplayFactory>();
    Collectable* item = collectable.Get();
    if (!collection || !factory || !item) return;
    ICollectableStatePtr piece = collection->RandomCollectedPeice();
    if (!piece) return;
    Vec2 size = item->GetNode().Size();
    float width = std::min(size.x, size.y);
    float ratio = factory->GetHeightWidthRatio(piece.get());
    item->ConstructCollectable(piece, nullptr);
    item->SetSize(width, ratio * width);
}

void EndMessageMenu::DisplayColors(const ColorSettings& colors) {
    if (Image* image = background.Get()) image->SetColor(colors.darkBase.ToColor());
    if (Image* image = collectableBackground.Get()) image->SetColor(colors.lightBase.ToColor());
    if (Text* text = message.Get()) text->SetColor(colors.highlight.ToColor());
}

void CollectablesFoundMenu::Start() {
    ColoredMenu::Start();
    CollectionManager* collection = GetEngine().FindFirst<CollectionManager>();
    if (!collection) return;
    std::vector<ICollectableStatePtr> pieces;
    for (const auto& found : collection->CollectedStates()) pieces.push_back(found.collectableState);
    ShowCollectablesFound(pieces);
}

void CollectablesFoundMenu::ShowCollectablesFound(const std::vector<ICollectableStatePtr>& pieces) {
    if (Text* text = noCollectablesText.Get()) text->GetNode().SetActive(pieces.empty());
    CollectableGridDisplay* grid = collectableGridDisplay.Get();
    CollectionManager* collection = GetEngine().FindFirst<CollectionManager>();
    if (!grid || !collection) return;
    for (const Ref<Collectable>& ref : grid->SetGridObjects(pieces, nullptr)) {
        Collectable* item = ref.Get();
        if (item && item->State() && collection->IsNewCollecable(*item->State())) item->ShowNew();
    }
}

void CollectablesFoundMenu::DisplayColors(const ColorSettings& colors) {
    if (Text* text = noCollectablesText.Get()) text->SetColor(colors.darkBase.ToColor());
    if (Image* image = backgroundImage.Get()) image->SetColor(colors.darkBase.ToColor());
    if (Image* image = insideImage.Get()) image->SetColor(colors.lightBase.ToColor());
    if (Text* text = titleText.Get()) text->SetColor(colors.highlight.ToColor());
}

GameOverScoreMenu::GameOverScoreMenu() = default;
GameOverScoreMenu::~GameOverScoreMenu() = default;

void GameOverScoreMenu::Start() {
    ColoredMenu::Start();
    Engine& engine = GetEngine();
    menuManager = engine.FindFirst<MenuManager>();
    scoreManager = engine.FindFirst<ScoreManager>();
    GameState& store = SceneStore(engine);
    store.Subscribe<GameData>(*this);
    subscribed = true;
    unlockStore = std::make_unique<UnlockStore>(store);
    if (auto progress = store.GameProgress()) collectablePlayed = progress->selectedType;
    if (Button* button = collection.Get()) button->OnClick().Subscribe([this] { GoToCollection(); });
}

void GameOverScoreMenu::OnDestroy() {
    ColoredMenu::OnDestroy();
    if (subscribed) SceneStore(GetEngine()).Unsubscribe<GameData>(*this);
}

void GameOverScoreMenu::ShowName(CollectableType type) {
    if (Text* text = collectableText.Get()) {
        if (GameAssets* assets = GameAssets::instance()) text->SetText(assets->GetCollectableName(type));
    }
}

void GameOverScoreMenu::StateUpdated(std::shared_ptr<GameData> newState) {
    if (newState) ShowName(newState->selectedType);
}

void GameOverScoreMenu::DidOpen() {
    std::shared_ptr<GameData> progress = SceneStore(GetEngine()).GameProgress();
    if (!progress) return;
    CollectableType selected = progress->selectedType;
    if (collectablePlayed == selected && scoreManager) {
        ShowStats(scoreManager->Scores(selected), scoreManager->Score());
    } else {
        ShowStats(progress->ScoreForCollectable(selected), std::nullopt);
    }
    if (unlockStore) ShowPointCount(unlockStore->CurrentPoints());
    ShowName(selected);
}

void GameOverScoreMenu::ShowStats(std::vector<int32_t>& scores, std::optional<int> currentScore) {
    if (ScoreMenu* table = scoreMenu.Get()) table->ShowScores(scores, 5, currentScore);
}

void GameOverScoreMenu::ShowPointCount(int points) {
    if (PointsCollectedLabel* label = pointsText.Get(); label && unlockStore) label->ShowPointCount(*unlockStore, points);
}

void GameOverScoreMenu::GoToCollection() {
    PlayGameSound(AudioManager::Sound::menuPositive);
    if (ISceneCoordinator* scenes = GetEngine().FindFirst<ISceneCoordinator>()) {
        scenes->GoToCollection();
    } else {
        Log::Message("The collection scene is not part of the game yet");
    }
}

void GameOverScoreMenu::ShowCollectableSelectMenu() {
    PlayGameSound(AudioManager::Sound::menuPositive);
    if (MenuManager* manager = menuManager.Get()) manager->ShowCollectableSelection();
}

void GameOverScoreMenu::DisplayColors(const ColorSettings& colors) {
    if (Image* image = background.Get()) image->SetColor(colors.darkBase.ToColor());
    if (Text* text = collectableText.Get()) text->SetColor(colors.highlight.ToColor());
}

}  // namespace twinless
