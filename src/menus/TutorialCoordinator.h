#pragma once
// TutorialCoordinator: opens a tutorial's book on the menu stack and records in the game progress
// that it has been seen. The record is saved when the tutorial opens, not when it has been read, so
// a player who quits halfway is not shown it again.
#include <vector>

#include "persistence/TutorialType.h"

namespace twinless {

class Engine;
class GameState;
class MenuManager;

class TutorialCoordinator {
  public:
    // The menu manager may be null (a scene without menus): tutorials are then only recorded.
    TutorialCoordinator(Engine& engine, GameState& gameState, MenuManager* menuManager)
        : engine(engine), gameState(gameState), menuManager(menuManager) {}

    bool AllTutorialsSeen() const;
    // Every tutorial recorded as seen, in the order of the enumeration.
    std::vector<TutorialType> AllSeenTutorials() const;
    // Shows the tutorial as a first-time one unless it has been seen.
    void ShowNewTutorial(TutorialType tutorialType);
    void ShowTutorial(TutorialType tutorialType, bool saveNeeded);
    // Records the tutorial as seen without showing it (saves only when it was not yet recorded).
    void MarkTutorialAsSeen(TutorialType tutorialType);
    void SaveTutorialSeen(TutorialType tutorialType);

  private:
    bool HasSeen(TutorialType tutorialType) const;

    Engine& engine;
    GameState& gameState;
    MenuManager* menuManager;
};

}  // namespace twinless
