/*
 * Shows the score table of one set at a time and steps through the sets in a loop. Start
 * subscribes to the saved GameData; each update is kept and moves the loop to the selected set.
 * The next and previous buttons move only the loop, and ShowCollectable then fills the title and
 * the table or its locked view.
 */
#include "menus/CollectableScoreMenu.h"

#include <optional>

#include "audio/AudioManager.h"
#include "content/GameAssets.h"
#include "menus/MenuManager.h"
#include "menus/ScoreMenu.h"
#include "persistence/GameStateComponent.h"
#include "platform/core/Engine.h"
#include "progression/UnlockStore.h"

namespace twinless {

CollectableScoreMenu::CollectableScoreMenu() : ownedCollectables(AllCollectableTypes()) {}

// Defined here, where UnlockStore is a complete type, as its unique_ptr needs for deletion.
CollectableScoreMenu::~CollectableScoreMenu() = default;

void CollectableScoreMenu::DisplayColors(const ColorSettings& colors) {
    if (Text* title = collectableTitle.Get()) title->SetColor(colors.highlight.ToColor());
}

void CollectableScoreMenu::Start() {
    ColoredMenu::Start();
    GameStateComponent* store = FindStore(GetEngine());
    if (!store) return;
    gameState = store;
    // Made before subscribing, because ShowCollectable leaves the table alone without it.
    unlockStore = std::make_unique<UnlockStore>(store->Store());
    store->Store().Subscribe<GameData>(*this);
    subscribed = true;
}

void CollectableScoreMenu::OnDestroy() {
    ColoredMenu::OnDestroy();
    // Without a store in Start there is no subscription to take back.
    if (GameStateComponent* store = gameState.Get(); store && subscribed)
        store->Store().Unsubscribe<GameData>(*this);
}

void CollectableScoreMenu::StateUpdated(std::shared_ptr<GameData> newState) {
    gameData = std::move(newState);
    if (!gameData) return;
    // Browsing goes on from the selected set; an update that arrives while the player browses also
    // brings the view back to it.
    ownedCollectables.GoTo(gameData->selectedType);
    ShowCollectable(gameData->selectedType);
}

void CollectableScoreMenu::ShowCollectable(CollectableType collectableType) {
    if (Text* title = collectableTitle.Get()) {
        if (GameAssets* assets = FindAssets(GetEngine()))
            title->SetText(assets->GetCollectableName(collectableType));
    }
    ScoreMenu* menu = scoreMenu.Get();
    // The title is already set by now, so it can change even while the table has no data to show.
    if (!menu || !gameData || !unlockStore) return;
    if (!unlockStore->CollectableUnlocked(collectableType)) {
        menu->ShowLocked(collectableType);
    } else {
        menu->ShowScores(gameData->ScoreForCollectable(collectableType), 5, std::nullopt);
        if (const auto access = FindAccessSettings(GetEngine()))
            menu->ShowRelaxedBest(access->RelaxedScoresFor(collectableType), std::nullopt);
    }
}

void CollectableScoreMenu::NextCollectable() {
    PlayGameSound(GetEngine(), AudioManager::Sound::menuPositive);
    ShowCollectable(ownedCollectables.GetNext());
}

void CollectableScoreMenu::PrevCollectable() {
    PlayGameSound(GetEngine(), AudioManager::Sound::menuPositive);
    ShowCollectable(ownedCollectables.GetPrevious());
}

void CollectableScoreMenu::Close() {
    PlayGameSound(GetEngine(), AudioManager::Sound::menuNegitive);
    if (MenuManager* manager = menuManager.Get()) manager->Close();
}

}  // namespace twinless
