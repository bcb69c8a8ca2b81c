#pragma once
// AddPointManager: turns a game's score into unlock points: 5 at every multiple of 5 as the game
// goes, the rest at its end. It copes with the board manager's habits: every correct selection is
// announced twice, a stage start sends gameStart twice, and starting over sends the cleared record.
#include <memory>

#include "gameplay/GamePlayState.h"
#include "platform/core/Component.h"

namespace twinless {

class UnlockStore;

class AddPointManager : public Component, public IGamePlayStateListener {
  public:
    AddPointManager();
    ~AddPointManager() override;
    void StateUpdated(GamePlayState state) override;

    static constexpr int addScoreThreashold = 5;

  private:
    void CheckScore(int score);
    void AddRemainingScore(int score);
    void AddPoints(int points);

    std::unique_ptr<UnlockStore> unlockStore;
    bool isNewGame = false;
    int previousScore = 0;
};

}  // namespace twinless
