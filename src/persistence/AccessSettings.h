#pragma once
// The settings that fit the game to its player: symbols on the colours, a relaxed pace, calm
// motion, larger text and the language, plus the best scores of relaxed games, which are kept
// here, apart from the best five of normal play in the game progress.
#include <memory>
#include <string>
#include <vector>

#include "model/CollectableType.h"
#include "persistence/GameData.h"
#include "persistence/ISaveable.h"

namespace twinless {

class AccessSettings final : public ISaveable {
  public:
    // What the store's log calls it.
    static constexpr const char* typeName = "AccessSettings";
    static constexpr const char* pathName = "accessSettings";

    std::string PathName() const override { return pathName; }
    std::shared_ptr<ISaveable> DefaultValue() const override { return _DefaultValue(); }
    // Supplies a relaxed score entry for every set, drops entries naming no set and repeats of a
    // set (the first stays), trims each list to its five best, and forgets a language name that
    // cannot be one (over 16 characters, or other than letters, digits, '-' and '_').
    void RecoverIfNeeded() override;
    // Everything off, the language following the system, and reduced motion as the platform
    // reports the player's preference (SetSystemPrefersReducedMotion).
    static std::shared_ptr<AccessSettings> _DefaultValue();

    // Told once at start-up, before the documents load, by the platform layer.
    static void SetSystemPrefersReducedMotion(bool prefers);
    static bool SystemPrefersReducedMotion();

    int NumScoresSaved() const { return 5; }
    // Records a relaxed game's score for the set, under the same rule as the best five.
    void AddRelaxedScore(CollectableType type, int score);
    // The stored list; empty for a set that has none yet.
    const std::vector<int32_t>& RelaxedScoresFor(CollectableType type) const;

    bool colorSymbols = false;
    bool relaxedPace = false;
    bool reducedMotion = false;
    bool largerText = false;
    std::string language;  // "" follows the system
    std::vector<GameData::CollecableScore> relaxedScores;
};

}  // namespace twinless
