/*
 * Pins the step function from a difficulty number to the board settings: how many values
 * attributes may take and how many pieces are laid out. Each collectable set has its own pace, so
 * expected steps are listed per set and checked on both sides. Difficulties past a set's maximum
 * are tested too, since the steps go on there.
 */
#include <gtest/gtest.h>

#include "board/DifficultyTranslator.h"
#include "model/AttributeList.h"

using namespace twinless;

namespace {
// Builds a new registry and translator per call, so results do not depend on the order in which
// difficulties are asked for.
DifficultyValues At(CollectableType type, int difficulty) {
    AttributeList registry;
    DifficultyTranslator translator(registry.GetAttributesForCollectable(type));
    translator.UpdateDifficulty(difficulty);
    return translator.MakeSettings();
}
}  // namespace

// For every set, the difficulty at which the attribute limit first reaches 2, 3, ... and the limit
// at the set's maximum difficulty. The single-precision steps make gems and winter wear reach
// their number of values one step late.
TEST(DifficultyTranslator, LimitStepsOfEverySet) {
    struct Row {
        CollectableType type;
        int maxDifficulty;
        std::vector<int> firstReach;  // firstReach[i]: first difficulty with limit i + 2
        int limitAtMax;
    };
    std::vector<Row> rows{
        {CollectableType::seashell, 20, {5, 11, 20, 33, 49}, 4},
        {CollectableType::gem, 35, {4, 9, 16, 25, 36, 48, 62}, 5},
        {CollectableType::flower, 40, {4, 9, 14, 22, 30, 40, 52, 65}, 7},
        {CollectableType::art, 40, {4, 7, 11, 15, 21, 27, 33, 40}, 9},
        {CollectableType::winter, 40, {4, 8, 12, 18, 25, 32, 41, 50}, 7},
        {CollectableType::cake, 40, {4, 9, 14, 22, 30, 40, 52, 65}, 7},
        {CollectableType::tea, 30, {5, 11, 19, 30, 45}, 5},
        {CollectableType::alien, 30, {5, 11, 19, 30, 45}, 5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(CollectableTypeName(row.type)));
        EXPECT_EQ(At(row.type, 0).AttributeLimit, 1);
        EXPECT_EQ(At(row.type, 1).AttributeLimit, 1);
        // Checking d and d - 1 fixes each step exactly: for gems 9 must give limit 3 while 8 still
        // gives 2.
        for (size_t i = 0; i < row.firstReach.size(); ++i) {
            int d = row.firstReach[i];
            EXPECT_EQ(At(row.type, d).AttributeLimit, int(i) + 2) << "difficulty " << d;
            EXPECT_EQ(At(row.type, d - 1).AttributeLimit, int(i) + 1) << "difficulty " << d - 1;
        }
        // Gems stop at 35, one short of the step to 6 at 36, so their limit there is 5.
        EXPECT_EQ(At(row.type, row.maxDifficulty).AttributeLimit, row.limitAtMax);
        EXPECT_EQ(At(row.type, 0).NumPeices, 3);
    }
}

TEST(DifficultyTranslator, PiecesGrowOneEveryPieceRateSteps) {
    EXPECT_EQ(At(CollectableType::seashell, 1).NumPeices, 3);
    EXPECT_EQ(At(CollectableType::seashell, 2).NumPeices, 4);
    // Three pieces plus one per three full steps: 35 / 3 rounds down to 11, which makes 14.
    EXPECT_EQ(At(CollectableType::gem, 35).NumPeices, 14);
    EXPECT_EQ(At(CollectableType::alien, 30).NumPeices, 18);
    // Far past the set's maximum of 40 neither value is capped: at one piece per five steps, 100
    // adds 20 to the first three.
    DifficultyValues art = At(CollectableType::art, 100);
    EXPECT_GT(art.AttributeLimit, 9);
    EXPECT_EQ(art.NumPeices, 23);
    DifficultyValues gem = At(CollectableType::gem, 9);
    EXPECT_EQ(gem.AttributeLimit, 3);
    EXPECT_EQ(gem.NumPeices, 6);
}
