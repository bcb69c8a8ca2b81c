/*
 * Fills the last results menu with a set's best scores, its relaxed scores, the point balance and
 * the set's name. Start remembers which set was selected, and DidOpen compares it with the current
 * selection to choose between the score manager's live list and the saved one. Progress updates
 * that arrive in between refresh only the name. Two further methods lead on to the collection
 * scene and the set selection.
 */
#include "flow/GameOverScoreMenu.h"

#include <vector>

#include "audio/AudioManager.h"
#include "content/GameAssets.h"
#include "flow/ResultsCardColors.h"
#include "gameplay/SceneObjects.h"
#include "gameplay/ScoreManager.h"
#include "menus/MenuManager.h"
#include "menus/PointsCollectedLabel.h"
#include "navigation/SceneCoordinator.h"
#include "navigation/SceneNavigation.h"
#include "persistence/GameState.h"
#include "persistence/GameStateAccess.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "progression/UnlockStore.h"

namespace twinless {

// Defaulted here, where UnlockStore.h is included, because the unique_ptr member needs the
// complete type to delete it.
GameOverScoreMenu::GameOverScoreMenu() = default;
GameOverScoreMenu::~GameOverScoreMenu() = default;

void GameOverScoreMenu::Start() {
    ColoredMenu::Start();
    Engine& engine = GetEngine();
    GameState& store = SceneStore(engine);
    store.Subscribe<GameData>(*this);
    subscribed = true;
    unlockStore = std::make_unique<UnlockStore>(store);
    // Taken once, so a set chosen later does not change what counts as played. Without progress it
    // stays at seashell.
    if (auto progress = store.GameProgress()) collectablePlayed = progress->selectedType;
    if (Button* button = collection.Get())
        button->OnClick().Subscribe([this] { GoToCollection(); });
}

void GameOverScoreMenu::OnDestroy() {
    ColoredMenu::OnDestroy();
    // subscribed is set only in Start, so a menu destroyed before that does not touch the store.
    if (subscribed) SceneStore(GetEngine()).Unsubscribe<GameData>(*this);
}

void GameOverScoreMenu::ShowName(CollectableType type) {
    if (Text* text = collectableText.Get()) {
        if (GameAssets* assets = FindAssets(GetEngine()))
            text->SetText(assets->GetCollectableName(type));
    }
}

void GameOverScoreMenu::StateUpdated(std::shared_ptr<GameData> newState) {
    if (newState) ShowName(newState->selectedType);
}

void GameOverScoreMenu::DidOpen() {
    std::shared_ptr<GameData> progress = SceneStore(GetEngine()).GameProgress();
    if (!progress) return;
    CollectableType selected = progress->selectedType;
    // The live score belongs to the set that was played. If the player has switched from seashell
    // to another set since, the saved scores of the new set are shown and none is marked as
    // current.
    const bool played = collectablePlayed == selected && scoreManager;
    // A relaxed game's score is marked in the relaxed row, never among the best five.
    const bool relaxedGame = played && scoreManager->Relaxed();
    if (played) {
        ShowStats(scoreManager->Scores(selected),
                  relaxedGame ? std::nullopt : std::optional<int>(scoreManager->Score()));
    } else {
        ShowStats(progress->ScoreForCollectable(selected), std::nullopt);
    }
    // The relaxed row is filled for the selected set whatever the pace of the game. Its mark needs
    // relaxedGame, which also implies that scoreManager is set.
    if (const auto access = FindAccessSettings(GetEngine()); access && scoreMenu) {
        scoreMenu->ShowRelaxedBest(
            access->RelaxedScoresFor(selected),
            relaxedGame ? std::optional<int>(scoreManager->Score()) : std::nullopt);
    }
    if (unlockStore) ShowPointCount(unlockStore->CurrentPoints());
    ShowName(selected);
}

// At most one of the two tables gets the current score: an empty currentScore here means a relaxed
// game or a set that was not just played.
void GameOverScoreMenu::ShowStats(std::vector<int32_t>& scores, std::optional<int> currentScore) {
    if (ScoreMenu* table = scoreMenu.Get()) table->ShowScores(scores, 5, currentScore);
}

// The label reads from the unlock store as well as the number, so nothing is shown before Start
// has created the store.
void GameOverScoreMenu::ShowPointCount(int points) {
    if (PointsCollectedLabel* label = pointsText.Get(); label && unlockStore)
        label->ShowPointCount(*unlockStore, points);
}

void GameOverScoreMenu::GoToCollection() {
    PlayGameSound(GetEngine(), AudioManager::Sound::menuPositive);
    MenuManager* menus = menuManager.Get();
    // The scene coordinator is reached through the menu manager; if either is absent, the press
    // still sounds but only leaves a log message.
    if (SceneCoordinator* scenes = menus ? menus->sceneCoordinator.Get() : nullptr) {
        scenes->GoToCollection();
    } else {
        Log::Message("No scene coordinator in this scene: the collection cannot be opened");
    }
}

void GameOverScoreMenu::ShowCollectableSelectMenu() {
    PlayGameSound(GetEngine(), AudioManager::Sound::menuPositive);
    if (MenuManager* manager = menuManager.Get()) manager->ShowCollectableSelection();
}

void GameOverScoreMenu::DisplayColors(const ColorSettings& colors) {
    if (Image* image = background.Get()) image->SetColor(ResultsCardColor(colors));
    if (Text* text = collectableText.Get()) text->SetColor(colors.highlight.ToColor());
}

}  // namespace twinless
