#pragma once
// The gameplay listeners that turn the play record into lasting results: the running score
// (ScoreManager), unlock points (AddPointManager: 5 at every multiple of 5, the rest at the end),
// and the pieces found (CollectionManager: each added to the saved collection, and listed for the
// results). Each copes with the board manager's habits: every correct selection is announced
// twice, a stage start sends gameStart twice, and starting over sends the cleared record.
#include <memory>
#include <optional>
#include <vector>

#include "gameplay/GamePlayState.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace twinless {

class UnlockStore;

// Shows the running score (the game scene's label, a layer above): told at the score manager's
// start and after every change of the game's state.
class IScoreListener {
  public:
    virtual ~IScoreListener() = default;
    virtual void SetScore(int currentScore) = 0;
};

class ScoreManager : public Component, public IGamePlayStateListener {
  public:
    void StateUpdated(GamePlayState state) override;
    int Score() const { return score; }
    // Whether the game the score belongs to runs (or ran) at the relaxed pace.
    bool Relaxed() const { return relaxed; }
    // The saved best scores of a set (the document's own list).
    std::vector<int32_t>& Scores(CollectableType type);

    // Set in the scene.
    Ref<IScoreListener> scoreLabel;

  protected:
    void Start() override;

  private:
    void Show();
    int score = 0;
    bool relaxed = false;
};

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

class CollectionManager : public Component, public IGamePlayStateListener {
  public:
    struct CollectedPeice {
        ICollectableStatePtr collectableState;
        bool newPeice = false;
    };

    void StateUpdated(GamePlayState state) override;
    const std::vector<CollectedPeice>& CollectedStates() const { return collectedStates; }
    // The set selected in the game progress.
    CollectableType type() const;
    // Whether this very piece (by identity) was new when found; throws std::out_of_range for a
    // piece that is not in the list.
    bool IsNewCollecable(const ICollectableState& piece) const;
    // One of the pieces found, chosen at random; null when none was found.
    ICollectableStatePtr RandomCollectedPeice() const;

  private:
    void AddToCollection(const ICollectableStatePtr& piece);
    void ResetCurrentCollectedPeices() { collectedStates = {}; }

    std::vector<CollectedPeice> collectedStates;
    int prevScore = 0;
};

}  // namespace twinless
