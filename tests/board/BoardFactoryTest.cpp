/*
 * Builds many boards from fixed random seeds and checks the rules they must keep. ExpectWellFormed
 * holds the rules common to all boards, and the parameterised test applies it to each listed set
 * at rising difficulties. The remaining tests look at which maker the factory picks, at the
 * easiest gem board, and at how pieces relate to the unique one when two makers are called
 * directly. The seeds make each run repeat the same boards, so a failure can be reproduced.
 */
#include <gtest/gtest.h>

#include <map>

#include "board/BoardFactory.h"
#include "platform/core/Random.h"
#include "sets/BuiltInSets.h"
#include "support/TestSupport.h"

using namespace twinless;

namespace {

// The invariants every board must hold: NumPeices + 1 pieces, one unique piece that equals no
// other, every other piece in a group of at least two equal pieces, the unique piece never last.
void ExpectWellFormed(const IBoardState& board, int numPeices) {
    const PieceList& pieces = board.CollectableStates();
    // A failed ASSERT leaves only this helper, not the test that called it, so callers must look
    // at HasFailure() themselves.
    ASSERT_EQ(int(pieces.size()), numPeices + 1);
    int index = board.IndexOfUnquie();
    ASSERT_GE(index, 0);
    EXPECT_LT(index, int(pieces.size()) - 1);
    // Compares each piece with all the others by value. The i != j test matters because a piece
    // equals itself and would otherwise count as its own twin.
    for (size_t i = 0; i < pieces.size(); ++i) {
        int equal = 0;
        for (size_t j = 0; j < pieces.size(); ++j)
            equal += (i != j && pieces[i]->Equals(*pieces[j]));
        if (int(i) == index) {
            EXPECT_EQ(equal, 0) << "the unique piece has a twin";
        } else {
            EXPECT_GE(equal, 1) << "piece " << i << " has no twin";
        }
    }
}

}  // namespace

class FactoryOverManyBoards : public ::testing::TestWithParam<CollectableType> {};

TEST_P(FactoryOverManyBoards, EveryBoardIsWellFormedAndTheUniqueIndexNeverRepeats) {
    Random::Seed(2024);
    for (int difficulty : {0, 1, 4, 9, 20, 45, 100}) {
        // One factory builds the whole run of boards, since the rule that the unique index never
        // repeats depends on what it built before.
        BoardFactory factory(GetParam());
        factory.SetDifficulty(difficulty);
        int numPeices = factory.Translator().NumPeices();
        int previous = 0;  // a fresh factory never starts at index 0
        for (int b = 0; b < 60; ++b) {
            auto board = factory.BuildBoard();
            ExpectWellFormed(*board, numPeices);
            EXPECT_NE(board->IndexOfUnquie(), previous);
            previous = board->IndexOfUnquie();
            // Stops at the first bad board; otherwise one fault could be reported for up to 7 * 60
            // = 420 boards per set.
            if (HasFailure()) return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sets, FactoryOverManyBoards,
                         ::testing::Values(CollectableType::seashell, CollectableType::gem,
                                           CollectableType::flower, CollectableType::art,
                                           CollectableType::winter, CollectableType::cake,
                                           CollectableType::tea, CollectableType::alien),
                         [](const auto& info) {
                             // Names each instance after its set, so a failure shows the set
                             // instead of a number. The names must be unique and free of spaces.
                             return std::string(CollectableTypeName(info.param));
                         });

TEST(BoardFactory, MakersAreChosenByWeightAmongTheValidOnes) {
    Random::Seed(11);
    std::map<std::string, int> counts;
    BoardFactory factory(CollectableType::gem);
    factory.SetDifficulty(20);
    // Chosen to divide evenly by the weights' sum of 11: 11000 * 5 / 11 = 5000 and 11000 * 1 / 11
    // = 1000. The standard deviations are about 52 and 30, so the margins of 250 and 120 are at
    // least four of them.
    const int boards = 11000;
    for (int i = 0; i < boards; ++i) {
        factory.BuildBoard();
        // LastMaker() tells who made the most recent board, so it is read after each BuildBoard().
        ++counts[factory.LastMaker()->Name()];
    }
    // 5 : 5 : 1, within a few standard deviations.
    EXPECT_NEAR(counts["JumbleBoardMaker"], 5000, 250);
    EXPECT_NEAR(counts["SimilarBoardMaker"], 5000, 250);
    EXPECT_NEAR(counts["OneSharedBoardMaker"], 1000, 120);

    // In these two cases only the jumble maker is valid. Over 50 boards, another maker with a
    // weight of 1 against 5 would almost surely turn up.
    for (auto [type, difficulty] :
         {std::pair{CollectableType::gem, 0}, std::pair{CollectableType::alien, 60}}) {
        BoardFactory jumbleOnly(type);
        jumbleOnly.SetDifficulty(difficulty);
        for (int i = 0; i < 50; ++i) {
            jumbleOnly.BuildBoard();
            EXPECT_STREQ(jumbleOnly.LastMaker()->Name(), "JumbleBoardMaker");
        }
    }
}

TEST(BoardFactory, LowestGemBoardIsOneColourAgainstTheOther) {
    Random::Seed(5);
    for (int i = 0; i < 30; ++i) {
        // A new factory each time, with its difficulty left as constructed, so each board is a
        // first and easiest one.
        BoardFactory factory(CollectableType::gem);
        auto board = factory.BuildBoard();
        const PieceList& pieces = board->CollectableStates();
        ASSERT_EQ(pieces.size(), 4u);
        int index = board->IndexOfUnquie();
        // Four pieces have indices 0 to 3. A fresh factory does not start at 0 and the unique
        // piece is never last, which leaves 1 and 2.
        EXPECT_TRUE(index == 1 || index == 2) << index;
        // One piece object three times, and the unique piece in the other colour.
        const ICollectableStatePtr& other = pieces[index == 1 ? 0 : 1];
        // Counts by pointer, not with Equals, so three equal but separate pieces would fail.
        int sameObject = 0;
        for (const auto& piece : pieces) sameObject += piece == other;
        EXPECT_EQ(sameObject, 3);
        EXPECT_EQ(board->UniqueState()->GetValue<GemShape>(), GemShape::dimond);
        EXPECT_NE(board->UniqueState()->GetValue<GemColor>(), other->GetValue<GemColor>());
    }
}

TEST(BoardMakers, SimilarAndOneSharedBoardsRelateToTheUniquePiece) {
    SetAttributes gem(GemSet());
    DifficultyValues settings(2, 4);
    Random::Seed(8);
    for (int i = 0; i < 40; ++i) {
        SimilarBoardMaker similar;
        auto board = similar.BuildBoard(gem, settings);
        const auto& unique = *board->UniqueState();
        for (const auto& piece : board->CollectableStates()) {
            // The unique piece is recognised by pointer and skipped, as it has no differences from
            // itself.
            if (piece == board->UniqueState()) continue;
            int differences = 0;
            for (const auto& [key, value] : unique.AttributeDescriptors())
                differences += *piece->GetValueFor(key) != value;
            EXPECT_EQ(differences, 1);
        }

        OneSharedBoardMaker oneShared;
        auto shared = oneShared.BuildBoard(gem, settings);
        // Read after BuildBoard(), which settles the shared value; it is dereferenced unchecked.
        AttributeValue value = *oneShared.SharedValue();
        for (const auto& piece : shared->CollectableStates()) {
            // Stands before the skip below, so the unique piece must carry the shared value too.
            EXPECT_EQ(piece->GetValueFor(value.enumeration), value);
            if (piece == shared->UniqueState()) continue;
            for (const auto& [key, other] : shared->UniqueState()->AttributeDescriptors()) {
                // The shared attribute is equal by design; in each other attribute a piece must
                // differ from the unique one.
                if (key != value.enumeration) {
                    EXPECT_NE(*piece->GetValueFor(key), other);
                }
            }
        }
    }
}
