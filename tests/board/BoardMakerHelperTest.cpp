/*
 * Checks the three ways the helper makes a piece: at random, one attribute away from a given
 * piece, and sharing one value while differing elsewhere. The helper draws from pools of allowed
 * values, one per attribute that may vary, and the limit decides which attributes those are. Some
 * calls remove values from the pools, so a helper carries state from one call to the next, and
 * tests that need full pools make a new one.
 */
#include <gtest/gtest.h>

#include <set>

#include "board/BoardMakerHelper.h"
#include "model/Attributes.h"
#include "platform/core/Random.h"
#include "sets/BuiltInSets.h"
#include "support/TestSupport.h"

using namespace twinless;
using test::Describe;

namespace {

// Starts from the set's default piece and overrides the listed values. For gems the default is a
// ruby dimond, so an empty list gives exactly that.
CollectableState Piece(const IAttributes& set, std::initializer_list<AttributeValue> values) {
    CollectableState piece(set);
    for (const auto& value : values) piece.SetValue(value);
    return piece;
}

// The same limit goes into the difficulty and the pools, so the two cannot disagree.
BoardMakerHelper HelperAt(const IAttributes& set, int limit) {
    return BoardMakerHelper(set, DifficultyValues(limit, 4), set.VariableAttributes(limit));
}

}  // namespace

TEST(BoardMakerHelper, RandomPiecesVaryOnlyThePoolsAndAvoidTheGivenPiece) {
    SetAttributes gem(GemSet());
    Random::Seed(3);
    // At limit 1 only the colour varies between two values, and the shape stays dimond. Excluding
    // the ruby piece therefore leaves saphire as the one possible answer.
    auto helper = HelperAt(gem, 1);
    std::set<std::string> seen;
    CollectableState dimondRuby =
        Piece(gem, {AttributeValue::Of(GemShape::dimond), AttributeValue::Of(GemColor::ruby)});
    for (int i = 0; i < 50; ++i) {
        seen.insert(Describe(*helper.MakeRandomPeice()));
        EXPECT_EQ(Describe(*helper.MakeRandomPeice(&dimondRuby)),
                  "GemShape.dimond GemColor.saphire");
    }
    EXPECT_EQ(seen, (std::set<std::string>{"GemShape.dimond GemColor.ruby",
                                           "GemShape.dimond GemColor.saphire"}));
}

TEST(BoardMakerHelper, SimilarPieceDiffersInExactlyOneAttribute) {
    SetAttributes gem(GemSet());
    CollectableState dimondRuby = Piece(gem, {});
    std::set<std::string> firstDraws;
    // Each seed gets a new helper, because a call shrinks the pools. Forty seeds give both
    // outcomes, a changed shape or a changed colour, a chance to appear.
    for (uint64_t seed = 0; seed < 40; ++seed) {
        Random::Seed(seed);
        auto helper = HelperAt(gem, 2);
        auto piece = helper.MakePeiceSimilarTo(dimondRuby);
        firstDraws.insert(Describe(*piece));
        // The value drawn against has left its pool for the rest of the board.
        for (const auto& [descriptor, pool] : helper.VariableAttributes()) {
            // True just for the attribute that was changed; its old value must be gone from the
            // pool.
            if (*piece->GetValueFor(descriptor) != *dimondRuby.GetValueFor(descriptor)) {
                EXPECT_EQ(std::count(pool.begin(), pool.end(), *dimondRuby.GetValueFor(descriptor)),
                          0);
            }
        }
    }
    EXPECT_EQ(firstDraws, (std::set<std::string>{"GemShape.rectangle GemColor.ruby",
                                                 "GemShape.dimond GemColor.saphire"}));
}

TEST(BoardMakerHelper, MatchingPieceSharesTheValueAndDiffersElsewhere) {
    // No seed is set in this test, so the expected pieces must not depend on the random draws.
    SetAttributes gem(GemSet());
    SetAttributes cake(CakeSet());
    {
        auto helper = HelperAt(gem, 2);
        CollectableState rectangleRuby = Piece(gem, {AttributeValue::Of(GemShape::rectangle)});
        auto piece =
            helper.MakePeiceMatchingAttribute(AttributeValue::Of(GemColor::ruby), rectangleRuby);
        ASSERT_TRUE(piece);
        EXPECT_EQ(Describe(*piece), "GemShape.dimond GemColor.ruby");
        // Rectangle, the value to differ from, has left the shape pool, and dimond alone remains.
        EXPECT_EQ(helper.VariableAttributes()[0].second,
                  (std::vector{AttributeValue::Of(GemShape::dimond)}));
    }
    {
        auto helper = HelperAt(cake, 2);
        auto piece = helper.MakePeiceMatchingAttribute(
            AttributeValue::Of(CakeFruitFlavor::strawberry), CollectableState(cake));
        ASSERT_TRUE(piece);
        EXPECT_EQ(Describe(*piece),
                  "CakeShape.cupcake CakeFrosing.chocolate CakeFruitFlavor.strawberry");
    }
    {
        // The capture starts before the call so that it catches the message.
        LogCapture log;
        auto helper = HelperAt(gem, 1);
        // At limit 1 colour is the only attribute that varies, and it is the one to be shared.
        // Nothing is left to differ in, so the result is empty and the reason is logged.
        EXPECT_FALSE(helper.MakePeiceMatchingAttribute(AttributeValue::Of(GemColor::ruby),
                                                       CollectableState(gem)));
        EXPECT_TRUE(log.Contains("Not enough variablity to make a different attribute"));
    }
}
