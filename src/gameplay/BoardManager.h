#pragma once
// BoardManager: the referee of one game and the play stage of the scene's flow loop. It asks the
// board factory for boards of the selected set, hands them to the board display, judges each tap,
// and tells every gameplay listener about each change of the play record (a copy each, taken at
// the listener's own turn). The game ends when the timer says time has run out: the score is
// saved into the set's best scores and the stage ends.
#include <functional>
#include <memory>

#include "board/BoardFactory.h"
#include "gameplay/GameFlow.h"
#include "gameplay/GamePlayState.h"
#include "gameplay/IBoardDisplay.h"
#include "gameplay/SceneObjects.h"

namespace twinless {

class BoardManager : public Component,
                     public ICollectableListener,
                     public IBoardTimerListener,
                     public IGameFlowState {
  public:
    using FactoryMaker = std::function<std::unique_ptr<IBoardFactory>(CollectableType)>;

    void CollectableSelected(ICollectableStatePtr state) override;
    void TimerEnded() override;
    void TimerSegmentEnded() override;

    GameFlowValue StateValue() const override { return GameFlowValue::game; }
    void StartGameFlowState(CollectableType collectableType) override;
    void ResetFlowState() override;
    Event<>& End() override { return end; }

    // Restarts the game with a set (also when the player switches sets).
    void SetBoardCollectable(CollectableType collectable);
    // A game with a score is running: leaving or switching asks for confirmation.
    bool GameInProgress() const;

    const GamePlayState& PlayState() const { return playState; }
    const std::shared_ptr<IBoardState>& CurrentBoard() const { return boardState; }
    const IBoardFactory* Factory() const { return boardFactory.get(); }

    // Makes the factory of a set; a BoardFactory unless a test replaces it.
    FactoryMaker factoryMaker;

  protected:
    void Awake() override;

  private:
    std::unique_ptr<IBoardFactory> MakeFactory(CollectableType collectable) const;
    void StartBoard();
    void MakeBoard();
    void SelectedCorrectCollectable(const ICollectableStatePtr& piece);
    void SelectedWrongCollectable(const ICollectableStatePtr& piece);
    void BoardLost();
    void SaveScore();
    // The pace of the game about to start, from the access settings (normal without a store).
    void ReadPace();
    void UpdateStateListeners();
    IBoardDisplay* Display() const;

    SceneObjects<IBoardDisplay> boardDisplay;  // the first one of the scene
    SceneObjects<IGamePlayStateListener> gamePlayStateListeners;
    std::unique_ptr<IBoardFactory> boardFactory;
    std::shared_ptr<IBoardState> boardState;
    GamePlayState playState;
    Event<> end;
};

}  // namespace twinless
