/*
 * Holds the saved documents to their rules in memory, without touching a file. The repair tests
 * for GameData and UnlockData share one path: JSON with missing or senseless parts becomes an
 * object, RecoverIfNeeded mends it in place, and the fields are compared. The other tests build
 * documents directly, some from _DefaultValue and some left empty, to show what lookups and
 * additions rely on when no repair has run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/AttributeList.h"
#include "persistence/CollectionData.h"
#include "persistence/GameData.h"
#include "persistence/JsonTranslator.h"
#include "persistence/PlayerSettings.h"
#include "persistence/UnlockData.h"

using namespace twinless;

namespace {
using Scores = std::vector<int32_t>;

// The list is put in as given, so a case can start from any order; 5 is the limit passed to
// AddScore.
Scores AfterAdding(Scores kept, int score) {
    GameData::CollecableScore entry(CollectableType::gem);
    entry.scores = std::move(kept);
    entry.AddScore(score, 5);
    return entry.scores;
}

template <class T>
std::shared_ptr<T> Repaired(const char* json) {
    auto document = JsonTranslator().TranslateToObject<T>(json);
    document->RecoverIfNeeded();
    return document;
}
}  // namespace

TEST(GameData, KeepsTheFiveBestScoresReplacingTheLowestOnlyWhenStrictlyHigher) {
    // A full list drops its lowest only for a higher score: 3 against a lowest of 3 changes
    // nothing, while 6 below removes the 3 and goes to the end. The list is in order of arrival,
    // not sorted.
    EXPECT_EQ(AfterAdding({3, 8, 5, 9, 4}, 3), (Scores{3, 8, 5, 9, 4}));
    EXPECT_EQ(AfterAdding({3, 8, 5, 9, 4}, 6), (Scores{8, 5, 9, 4, 6}));
    EXPECT_EQ(AfterAdding({4, 8, 4, 9, 5}, 7),
              (Scores{8, 4, 9, 5, 7}));  // the first of two lowest goes
    // An empty list has no lowest to beat, so even 0 is taken; below the limit, equal scores are
    // kept side by side.
    EXPECT_EQ(AfterAdding({}, 0), (Scores{0}));
    EXPECT_EQ(AfterAdding({2}, 2), (Scores{2, 2}));
}

TEST(GameData, ScoringAndSeeingMoveTheirEntryToTheEnd) {
    auto game = GameData::_DefaultValue();
    game->selectedType = CollectableType::cake;
    // The score goes to the selected set, whose entry then moves to the back. An entry's position
    // therefore says nothing about its type once the game has been played.
    game->AddScore(12);
    EXPECT_EQ(game->scores.back().type, CollectableType::cake);
    EXPECT_EQ(game->CurrentScores(), (Scores{12}));
    EXPECT_EQ(&game->CurrentScores(),
              &game->ScoreForCollectable(CollectableType::cake));  // the list itself

    EXPECT_FALSE(game->HasSeenTutorial(TutorialType::collection));
    game->SeenTutorial(TutorialType::collection);
    EXPECT_TRUE(game->HasSeenTutorial(TutorialType::collection));
    EXPECT_EQ(game->seenTutorials.back().tutorialType, TutorialType::collection);
    EXPECT_FALSE(game->AllTutorialsSeen());
    // The collection tutorial is seen a second time here; the size staying 4 shows that its entry
    // is moved, not added again.
    for (int t = 0; t < kTutorialTypeCount; ++t) game->SeenTutorial(static_cast<TutorialType>(t));
    EXPECT_TRUE(game->AllTutorialsSeen());
    EXPECT_EQ(game->seenTutorials.size(), 4u);
}

TEST(GameData, LookupsWithoutAnEntryFail) {
    // Neither _DefaultValue nor repair has filled this document, so no set or tutorial has an
    // entry to find.
    GameData empty;
    EXPECT_THROW(empty.AddScore(3), std::out_of_range);
    EXPECT_THROW(empty.ScoreForCollectable(CollectableType::tea), std::out_of_range);
    EXPECT_THROW(empty.HasSeenTutorial(TutorialType::mainGameplay), std::out_of_range);
    // With no entries there is none unseen, so the answer is true although no tutorial was shown.
    EXPECT_TRUE(empty.AllTutorialsSeen());
}

TEST(GameData, RepairSuppliesEveryEntryInOrderAndKeepsTheSelection) {
    // Both lists are missing from the text; repair creates them in enum order, with empty scores
    // and unseen tutorials.
    auto game = Repaired<GameData>(R"({"selectedType":2})");
    EXPECT_EQ(game->selectedType, CollectableType::flower);
    ASSERT_EQ(game->scores.size(), 8u);
    for (int c = 0; c < 8; ++c) {
        EXPECT_EQ(game->scores[size_t(c)].type, static_cast<CollectableType>(c));
        EXPECT_TRUE(game->scores[size_t(c)].scores.empty());
    }
    ASSERT_EQ(game->seenTutorials.size(), 4u);
    for (int t = 0; t < 4; ++t) {
        EXPECT_EQ(game->seenTutorials[size_t(t)].tutorialType, static_cast<TutorialType>(t));
        EXPECT_FALSE(game->seenTutorials[size_t(t)].seen);
    }
}

TEST(GameData, RepairDropsEntriesAndSelectionThatNameNoSetOrTutorial) {
    auto game = Repaired<GameData>(
        R"({"seenTutorials":[{"seen":true,"tutorialType":9},{"seen":true,"tutorialType":2},{"seen":true,"tutorialType":-1}],)"
        R"("selectedType":8,"scores":[{"type":-3,"scores":[1]},{"type":4,"scores":[7,7,7,7,7,7]},{"type":12,"scores":[2]}]})");
    // Valid sets run from 0 to 7, so a selection of 8 is just past the end and falls back to
    // seashell.
    EXPECT_EQ(game->selectedType, CollectableType::seashell);
    EXPECT_EQ(game->scores.size(), 8u);
    // Types -3 and 12 are dropped and 4 (winter) stays, now first; the seven missing sets follow
    // it, which makes eight.
    EXPECT_EQ(game->scores[0].type, CollectableType::winter);
    EXPECT_EQ(game->scores[0].scores.size(), 6u);  // score lists are not trimmed
    EXPECT_EQ(game->seenTutorials.size(), 4u);
    // Of the tutorials 9, 2 and -1 only 2 remains, and it keeps its seen flag through the repair.
    EXPECT_TRUE(game->HasSeenTutorial(TutorialType::pointsCollected));
    for (int c = 0; c < 8; ++c)
        EXPECT_NO_THROW(game->ScoreForCollectable(static_cast<CollectableType>(c)));
    EXPECT_NO_THROW(game->AddScore(1));

    auto negativeSelection = Repaired<GameData>(R"({"selectedType":-1})");
    EXPECT_EQ(negativeSelection->selectedType, CollectableType::seashell);
}

TEST(PlayerSettings, RepairKeepsVolumesBetween0And1WithNegativeOnesBecoming03) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float sound, music, expectedSound, expectedMusic;
    };
    // Zero is a valid volume and stays. NaN is neither below 0 nor above 1, so range comparisons
    // alone would let it through; it ends at 0.3 like the negative ones, while infinity is cut to
    // 1.
    const Case cases[] = {
        {-1.0f, -0.5f, 0.3f, 0.3f}, {0.0f, 1.0f, 0.0f, 1.0f}, {nan, 0.2f, 0.3f, 0.2f},
        {0.4f, inf, 0.4f, 1.0f},    {-inf, 2.0f, 0.3f, 1.0f}, {1000.0f, 1.0001f, 1.0f, 1.0f},
    };
    for (const auto& c : cases) {
        PlayerSettings settings(c.sound, c.music);
        settings.RecoverIfNeeded();
        EXPECT_EQ(settings.soundVolume, c.expectedSound) << c.sound;
        EXPECT_EQ(settings.musicVolume, c.expectedMusic) << c.music;
    }
}

TEST(CollectionData, APieceIsAddedOnceAndListedWithItsSet) {
    AttributeList registry;
    auto collection = CollectionData::_DefaultValue();
    auto gem = std::make_shared<CollectableState>(
        registry.GetAttributesForCollectable(CollectableType::gem));
    // A second object with the same attributes: pieces are compared by their values, not by
    // address.
    auto sameGem = std::make_shared<CollectableState>(
        registry.GetAttributesForCollectable(CollectableType::gem));
    auto cake = std::make_shared<CollectableState>(
        registry.GetAttributesForCollectable(CollectableType::cake));
    EXPECT_TRUE(collection->AddNewCollectable(gem.get()));
    EXPECT_FALSE(collection->AddNewCollectable(sameGem.get()));
    EXPECT_TRUE(collection->AddNewCollectable(cake.get()));
    EXPECT_FALSE(collection->IsNewCollectable(nullptr));
    EXPECT_FALSE(collection->AddNewCollectable(nullptr));
    // One changed attribute makes it a different piece, so it counts as new again.
    sameGem->SetValue(AttributeValue::Of(GemColor::emerald));
    EXPECT_TRUE(collection->IsNewCollectable(sameGem.get()));
    ASSERT_EQ(collection->CollectedInType(CollectableType::gem).size(), 1u);
    // Pointers are compared: the list by type hands out the stored record itself, not a copy.
    EXPECT_EQ(collection->CollectedInType(CollectableType::gem)[0],
              collection->collectedCollectables[0]);
    EXPECT_EQ(collection->collectedCollectables[1]->collectionElements.size(), 3u);
}

TEST(UnlockData, RepairPutsSeashellBackFirstAndDropsUnknownSets) {
    using T = CollectableType;
    const std::pair<const char*, std::vector<T>> cases[] = {
        {R"({"purchasePoints":5})", {T::seashell}},
        {R"({"unlockedTypes":[],"purchasePoints":5})", {T::seashell}},
        {R"({"unlockedTypes":[7,2]})", {T::seashell, T::alien, T::flower}},
        {R"({"unlockedTypes":[0,8,3,-1,2147483647]})", {T::seashell, T::art}},
    };
    // Seashell goes to the front if it is missing, and the other sets keep their order: [7,2]
    // becomes seashell, alien, flower. The numbers 8, -1 and 2147483647 name no set and vanish.
    for (const auto& [json, unlocked] : cases) {
        SCOPED_TRACE(json);
        EXPECT_EQ(Repaired<UnlockData>(json)->unlockedTypes, unlocked);
    }

    // Even a list that never went through repair counts seashell unlocked, and buys it no place.
    UnlockData unrepaired({}, 0);
    EXPECT_TRUE(unrepaired.CollectableUnlocked(T::seashell));
    unrepaired.UnlockCollectable(T::seashell);
    unrepaired.UnlockCollectable(T::alien);
    // Unlocking a set twice leaves one entry.
    unrepaired.UnlockCollectable(T::alien);
    EXPECT_EQ(unrepaired.unlockedTypes, (std::vector<T>{T::alien}));
}

TEST(UnlockData, RepairDropsRepeatedSetsKeepingTheFirstAndMakesANegativeBalance0) {
    struct Case {
        const char* json;
        std::vector<CollectableType> unlocked;
        int32_t points;
    };
    using C = CollectableType;
    // In [0,3,0,3,3] the first 0 and the first 3 stay. In [5,1,5] the second 5 goes and seashell
    // is put in front, giving 0, 5, 1.
    const Case cases[] = {
        {R"({"unlockedTypes":[0,3,0,3,3],"purchasePoints":7})", {C::seashell, C::art}, 7},
        {R"({"unlockedTypes":[5,1,5],"purchasePoints":-40})", {C::seashell, C::cake, C::gem}, 0},
        {R"({"unlockedTypes":[0],"purchasePoints":-2147483648})", {C::seashell}, 0},
    };
    for (const auto& c : cases) {
        auto unlocks = Repaired<UnlockData>(c.json);
        EXPECT_EQ(unlocks->unlockedTypes, c.unlocked) << c.json;
        EXPECT_EQ(unlocks->purchasePoints, c.points) << c.json;
    }
}
