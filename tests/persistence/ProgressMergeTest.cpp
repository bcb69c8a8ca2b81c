/*
 * Checks how two copies of a player's documents, the device's and the server's, become one.
 * MergeProgress changes its first argument in place and reads the other copy from the second; its
 * flag says whether the first is a copy the device really had. With the flag set, earnings are
 * united and choices stay the device's own; without it the choices come from the second copy. The
 * results are compared in their exact order, as the device's entries come before those that join
 * them.
 */
#include "persistence/ProgressMerge.h"

#include <gtest/gtest.h>

#include "persistence/CollectionData.h"
#include "persistence/GameData.h"
#include "persistence/JsonTranslator.h"
#include "persistence/PlayerSettings.h"
#include "persistence/UnlockData.h"

using namespace twinless;

namespace {
std::vector<int32_t> MergedScores(std::vector<int32_t> mine, std::vector<int32_t> theirs) {
    auto own = GameData::_DefaultValue();
    own->ScoreForCollectable(CollectableType::gem) = std::move(mine);
    auto other = GameData::_DefaultValue();
    other->ScoreForCollectable(CollectableType::gem) = std::move(theirs);
    MergeProgress(*own, *other, true);
    return own->ScoreForCollectable(CollectableType::gem);
}
}  // namespace

TEST(ProgressMerge, ScoresAreTheBestFiveOfBothAndAGameBothHoldCountsOnce) {
    // A score is kept as often as the copy that holds it more often has it, so {4, 4} with {4}
    // gives two fours and not three. In the fourth case the joined list is 3, 8, 5, 9, 4, 6, 10;
    // dropping 3 and 4 leaves five, still in the order of joining and not sorted.
    const struct {
        std::vector<int32_t> mine, theirs, merged;
    } cases[] = {
        {{8, 5}, {8, 5}, {8, 5}},                      // in step: nothing changes
        {{8, 5}, {8, 5, 7}, {8, 5, 7}},                // a game played elsewhere joins
        {{4, 4}, {4}, {4, 4}},                         // the same score twice here stays twice
        {{3, 8, 5, 9, 4}, {6, 10}, {8, 5, 9, 6, 10}},  // the lowest go
        {{}, {2, 1}, {2, 1}},
    };
    for (const auto& c : cases) EXPECT_EQ(MergedScores(c.mine, c.theirs), c.merged);
}

TEST(ProgressMerge, EarningsAreUnitedAndChoicesStayTheDevicesOwn) {
    auto mine = GameData::_DefaultValue();
    mine->selectedType = CollectableType::cake;
    mine->SeenTutorial(TutorialType::collection);
    auto theirs = GameData::_DefaultValue();
    theirs->selectedType = CollectableType::tea;
    theirs->SeenTutorial(TutorialType::mainGameplay);
    // The merge overwrites its target, so a copy goes through the first one and leaves the
    // device's state untouched for the merge without the flag.
    auto copy = std::make_shared<GameData>(*mine);
    MergeProgress(*copy, *theirs, true);
    EXPECT_EQ(copy->selectedType, CollectableType::cake);
    EXPECT_TRUE(copy->HasSeenTutorial(TutorialType::collection) &&
                copy->HasSeenTutorial(TutorialType::mainGameplay));
    EXPECT_FALSE(copy->HasSeenTutorial(TutorialType::pointsCollected));
    // A device that had no copy of its own takes the server's choices.
    MergeProgress(*mine, *theirs, false);
    EXPECT_EQ(mine->selectedType, CollectableType::tea);

    // The seashell both copies hold appears once and the alien goes behind the device's own types.
    // The points stay 40; adding the copies up would give 55.
    UnlockData unlocks({CollectableType::seashell, CollectableType::gem}, 40);
    MergeProgress(unlocks, UnlockData({CollectableType::seashell, CollectableType::alien}, 15),
                  true);
    EXPECT_EQ(unlocks.unlockedTypes, (std::vector{CollectableType::seashell, CollectableType::gem,
                                                  CollectableType::alien}));
    EXPECT_EQ(unlocks.purchasePoints, 40);

    PlayerSettings settings(0.9f, 0.1f);
    MergeProgress(settings, PlayerSettings(0.2f, 0.2f), true);
    EXPECT_EQ(settings.soundVolume, 0.9f);
    MergeProgress(settings, PlayerSettings(0.2f, 0.2f), false);
    EXPECT_EQ(settings.soundVolume, 0.2f);
}

TEST(ProgressMerge, CollectionsAreUnitedWithoutRepeatsOrRecordsOfNoPiece) {
    JsonTranslator json;
    // Written as text so that a record can name sets, attributes and values that do not exist. The
    // layout has to match the translator's output to the character, because the result is compared
    // as a string.
    auto record = [](int type, const char* enumeration, const char* value) {
        return std::string(R"({"collectableType":)") + std::to_string(type) +
               R"(,"collectionElements":[{"type":")" + enumeration + R"(","value":")" + value +
               R"("}]})";
    };
    auto collection = [](const std::vector<std::string>& records) {
        std::string text = R"({"collectedCollectables":[)";
        for (size_t i = 0; i < records.size(); ++i) text += (i ? "," : "") + records[i];
        return text + "]}";
    };
    const std::string dimond = record(1, "GemShape", "dimond"),
                      oval = record(1, "GemShape", "oval"), tea = record(6, "TeaDish", "pot");
    auto mine = json.TranslateToObject<CollectionData>(collection({
        dimond, record(99, "GemShape", "oval"),  // no such set
        dimond,                                  // a repeat
        record(1, "GemShape", "heart"),          // no such value
    }));
    auto theirs = json.TranslateToObject<CollectionData>(collection({
        oval,
        record(1, "GemShade", "oval"),  // no such attribute
        R"({"collectableType":2,"collectionElements":[]})",
        dimond,
        tea,
    }));
    MergeProgress(*mine, *theirs, true);
    EXPECT_EQ(json.TranslateToJson(mine.get()), collection({dimond, oval, tea}))
        << "the device's first, then the server's, in their order";
    // Merging the same copy again must add nothing, or a collection would grow with each repeated
    // merge.
    const std::string once = json.TranslateToJson(mine.get());
    MergeProgress(*mine, *theirs, true);
    EXPECT_EQ(json.TranslateToJson(mine.get()), once);
}
