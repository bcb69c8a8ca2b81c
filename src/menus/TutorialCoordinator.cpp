/*
 * Joins the saved game progress to the tutorial menu: the seen flags are read from the progress on
 * each query, and nothing is cached here. Showing and recording are separate steps, so either can
 * happen without the other.
 */
#include "menus/TutorialCoordinator.h"

#include "content/GameAssets.h"
#include "menus/MenuManager.h"
#include "persistence/GameState.h"
#include "platform/core/Log.h"

namespace twinless {

// Without any game progress a tutorial counts as unseen, so ShowNewTutorial would show it.
bool TutorialCoordinator::HasSeen(TutorialType tutorialType) const {
    std::shared_ptr<GameData> progress = gameState.GameProgress();
    return progress && progress->HasSeenTutorial(tutorialType);
}

bool TutorialCoordinator::AllTutorialsSeen() const {
    std::shared_ptr<GameData> progress = gameState.GameProgress();
    return progress && progress->AllTutorialsSeen();
}

std::vector<TutorialType> TutorialCoordinator::AllSeenTutorials() const {
    std::vector<TutorialType> seen;
    for (int i = 0; i < kTutorialTypeCount; ++i) {
        if (HasSeen(TutorialType(i))) seen.push_back(TutorialType(i));
    }
    return seen;
}

void TutorialCoordinator::ShowNewTutorial(TutorialType tutorialType) {
    if (!HasSeen(tutorialType)) ShowTutorial(tutorialType, true);
}

void TutorialCoordinator::ShowTutorial(TutorialType tutorialType, bool saveNeeded) {
    GameAssets* assets = FindAssets(engine);
    const TutorialBook* book = assets ? assets->GetTutorialBook(tutorialType) : nullptr;
    if (!book) {
        Log::Warning(
            Log::Format("There is no tutorial book for {0}", TutorialTypeName(tutorialType)));
    } else if (menuManager) {
        menuManager->ShowTutorialMenu(*book, false);
    }
    // The record does not depend on the book having been shown: a missing book is logged and a
    // missing menu manager is passed over, yet the tutorial is still saved as seen if asked.
    if (saveNeeded) SaveTutorialSeen(tutorialType);
}

void TutorialCoordinator::MarkTutorialAsSeen(TutorialType tutorialType) {
    if (!HasSeen(tutorialType)) SaveTutorialSeen(tutorialType);
}

void TutorialCoordinator::SaveTutorialSeen(TutorialType tutorialType) {
    std::shared_ptr<GameData> progress = gameState.GameProgress();
    // With no progress loaded there is nothing to record into, so nothing is saved.
    if (!progress) return;
    progress->SeenTutorial(tutorialType);
    gameState.SaveData(progress);
}

}  // namespace twinless
