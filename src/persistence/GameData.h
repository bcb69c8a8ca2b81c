#pragma once
// The play progress: which tutorials have been seen, the set chosen for play, and the best scores
// of each set. Score and tutorial entries move to the end of their lists when they change, so the
// last entry is always the one touched last.
#include <memory>
#include <string>
#include <vector>

#include "model/CollectableType.h"
#include "persistence/ISaveable.h"
#include "persistence/TutorialType.h"

namespace twinless {

class GameData final : public ISaveable {
  public:
    struct TutorialData {
        TutorialData() = default;
        TutorialData(bool seen, twinless::TutorialType tutorialType)
            : seen(seen), tutorialType(tutorialType) {}

        bool seen = false;
        twinless::TutorialType tutorialType = twinless::TutorialType::mainGameplay;
    };

    struct CollecableScore {
        CollecableScore() = default;
        explicit CollecableScore(CollectableType type) : type(type) {}

        // Keeps at most scoreLimit scores: once full, a score enters only when it is strictly
        // higher than the lowest kept, which it replaces.
        void AddScore(int score, int scoreLimit);

        CollectableType type = CollectableType::seashell;
        std::vector<int32_t> scores;
    };

    // What the store's log calls it.
    static constexpr const char* typeName = "GameData";
    static constexpr const char* pathName = "gameData";

    GameData() = default;
    GameData(std::vector<TutorialData> seenTutorials, CollectableType selectedType,
             std::vector<CollecableScore> scores);

    std::string PathName() const override { return pathName; }
    std::shared_ptr<ISaveable> DefaultValue() const override { return _DefaultValue(); }
    // Supplies missing entries for every set and tutorial, and drops entries and a selection that
    // name no set or tutorial, so that every lookup below finds its entry.
    void RecoverIfNeeded() override;
    static std::shared_ptr<GameData> _DefaultValue();

    int NumScoresSaved() const { return 5; }
    void AddScore(int score);
    // The stored list itself: a caller that reorders it reorders the document.
    std::vector<int32_t>& CurrentScores();
    std::vector<int32_t>& ScoreForCollectable(CollectableType type);
    bool HasSeenTutorial(TutorialType tutorialType) const;
    void SeenTutorial(TutorialType tutorialType);
    bool AllTutorialsSeen() const;

    std::vector<TutorialData> seenTutorials;
    CollectableType selectedType = CollectableType::seashell;
    std::vector<CollecableScore> scores;

  private:
    std::vector<CollecableScore>::iterator FindScores(CollectableType type);
    std::vector<TutorialData>::const_iterator FindTutorial(TutorialType tutorialType) const;
};

}  // namespace twinless
