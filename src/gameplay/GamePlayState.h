#pragma once
// The record of one game as the board manager keeps it and every gameplay listener receives it:
// a value, so each listener gets its own copy and changing a copy changes nothing.
#include <cstdint>
#include <optional>

#include "model/CollectableState.h"

namespace twinless {

struct GamePlayState {
    enum class LastAction : int32_t {
        correct = 0,  // also what the cleared record reads
        wrong = 1,
        hint = 2,  // exists, but hints are never announced
        gameStart = 3,
        gameEnd = 4,
    };

    GamePlayState() = default;  // the cleared record
    GamePlayState(LastAction lastAction, std::optional<CollectableType> collectableType,
                  ICollectableStatePtr lastCollected, int32_t score, int32_t difficulty)
        : lastAction(lastAction),
          collectableType(collectableType),
          lastCollected(std::move(lastCollected)),
          score(score),
          difficulty(difficulty) {}

    // A new game: everything but the set starts again.
    void Reset() {
        streak = 0;
        lastAction = LastAction::gameStart;
        lastCollected.reset();
        score = 0;
        difficulty = 0;
    }

    // A correct selection extends the streak; anything else breaks it.
    void SetLastAction(LastAction action) {
        lastAction = action;
        streak = action == LastAction::correct ? streak + 1 : 0;
    }

    LastAction lastAction = LastAction::correct;
    std::optional<CollectableType> collectableType;
    ICollectableStatePtr lastCollected;
    int32_t score = 0;
    int32_t difficulty = 0;
    int32_t streak = 0;
    // The game runs at the relaxed pace (more time, gentler losses); fixed when the game starts,
    // so that changing the setting mid-game changes nothing until the next one.
    bool relaxedPace = false;
};

const char* LastActionName(GamePlayState::LastAction action);

class IGamePlayStateListener {
  public:
    virtual ~IGamePlayStateListener() = default;
    virtual void StateUpdated(GamePlayState state) = 0;
};

// Told which piece the player tapped.
class ICollectableListener {
  public:
    virtual ~ICollectableListener() = default;
    virtual void CollectableSelected(ICollectableStatePtr state) = 0;
};

// The board timer's two signals: time ran out, and the player waited long enough for a hint.
class IBoardTimerListener {
  public:
    virtual ~IBoardTimerListener() = default;
    virtual void TimerEnded() = 0;
    virtual void TimerSegmentEnded() = 0;
};

}  // namespace twinless
