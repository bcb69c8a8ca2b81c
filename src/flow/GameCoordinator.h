#pragma once
// GameCoordinator: runs the game scene's loop of four stages (start effect, play, end effect,
// results). The loop begins when the game progress first arrives, moves on whenever the current
// stage ends, tells every flow listener which stage began, and lets every stage clear itself when
// the loop wraps. With a save server the loop waits, after the first delivery, until the store has
// all five documents and the server's copies have been merged in or given up on (each request
// ends at its timeout), so no stage runs on documents about to change. Choosing another set
// restarts the board manager with it, at once or, while a game with a score runs, after a
// confirmation.
#include <vector>

#include "gameplay/GameFlow.h"
#include "gameplay/SceneObjects.h"
#include "menus/WarningMenu.h"
#include "model/LoopedList.h"
#include "persistence/IGameState.h"

namespace twinless {

class BoardManager;
class GameOverManager;
class MenuManager;
class StartEndCoordinator;
class ColorContextManager;

class GameCoordinator : public Component,
                        public IGameCoordinator,
                        public IGameStateListener<GameData> {
  public:
    GameCoordinator();
    void SelectCollectable(CollectableType collectable) override;
    void StateUpdated(std::shared_ptr<GameData> newState) override;
    // The stage running now; null before the loop began.
    IGameFlowState* CurrentStage() const;

    // Set in the scene.
    Ref<StartEndCoordinator> startGameEffect;
    Ref<StartEndCoordinator> endGameEffect;
    Ref<MenuManager> menuManager;
    WarningMenuConfig warningConfig;

  protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void StartGame(const GameData& gameData);
    void NextState();
    void LoopFinished();
    void SwitchToCollectable();
    void ShowCollectableSwitchWarning();
    void Begin(IGameFlowState& stage, CollectableType type);

    Ref<BoardManager> boardManager;
    Ref<GameOverManager> gameOverManger;
    Ref<ColorContextManager> colorContextManager;
    SceneObjects<IGameFlowState> stages;  // the four stages in loop order
    LoopedList<int> stateFlow;            // indices into stages
    SceneObjects<IGameFlowStateListener> gameFlowStateListeners;
    CollectableType lastSelectedCollectable = CollectableType::seashell;
    EventHandle stageEnd = 0;
    IGameFlowState* listenedStage = nullptr;  // identity only, for unsubscribing
    bool started = false;
    bool waitingForDocuments = false;
    bool subscribed = false;
};

}  // namespace twinless
