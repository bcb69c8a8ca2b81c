/*
 * Checks how BoardState finds and removes pieces from a list that copies of a board share. The
 * fixture makes gem pieces and boards whose unique piece is u. The tests pass in either those same
 * pointers or fresh pieces with equal values, which separates matching by value from matching by
 * pointer.
 */
#include <gtest/gtest.h>

#include <set>

#include "board/BoardState.h"
#include "model/Attributes.h"
#include "platform/core/Random.h"
#include "sets/BuiltInSets.h"
#include "support/TestSupport.h"

using namespace twinless;

namespace {

struct Fixture {
    // Must stay above p, q and u: members initialise in declaration order, and Make reads gem.
    SetAttributes gem{GemSet()};
    CollectableStatePtr Make(GemShape shape, GemColor color) {
        auto piece = std::make_shared<CollectableState>(gem);
        piece->SetValue(AttributeValue::Of(shape));
        piece->SetValue(AttributeValue::Of(color));
        return piece;
    }
    CollectableStatePtr p = Make(GemShape::oval, GemColor::ruby);
    CollectableStatePtr q = Make(GemShape::triangle, GemColor::emerald);
    CollectableStatePtr u = Make(GemShape::dimond, GemColor::saphire);
    BoardState Board(PieceList pieces) {
        return BoardState(std::make_shared<PieceList>(std::move(pieces)), u);
    }
};

std::string Shape(const PieceList& pieces) {
    std::string text;
    for (const auto& piece : pieces) text += test::Describe(*piece).substr(9, 3) + ' ';
    return text;
}

}  // namespace

TEST(BoardState, UniqueTestIsByValueAndIndexIsByIdentity) {
    Fixture f;
    BoardState board = f.Board({f.p, f.p, f.q, f.q, f.u});
    EXPECT_TRUE(board.IsUniqueCollectable(*f.u));
    EXPECT_TRUE(board.IsUniqueCollectable(*f.Make(GemShape::dimond, GemColor::saphire)));
    EXPECT_FALSE(board.IsUniqueCollectable(*f.p));
    EXPECT_EQ(board.IndexOfUnquie(), 4);

    BoardState copy = board;  // copies share the one list
    // Removal goes by value, so both p entries leave and u moves from index 4 to 2 on the original
    // board too.
    copy.RemoveState(*f.p);
    EXPECT_EQ(board.CollectableStates().size(), 3u);
    EXPECT_EQ(board.IndexOfUnquie(), 2);

    // The equal-valued stranger takes u itself out, so the search by pointer finds nothing and
    // gives -1.
    board.RemoveState(*f.Make(GemShape::dimond, GemColor::saphire));
    EXPECT_EQ(board.IndexOfUnquie(), -1);
}

TEST(BoardState, HintRemovesOneWholeGroupFromBoardsAboveThree) {
    Fixture f;
    BoardState small = f.Board({f.q, f.q, f.u});
    small.RemoveNonUnquie();
    EXPECT_EQ(small.CollectableStates().size(), 3u);

    BoardState triple = f.Board({f.p, f.p, f.p, f.u});
    triple.RemoveNonUnquie();
    EXPECT_EQ(triple.CollectableStates(), (PieceList{f.u}));

    // Two groups with equal values leave together.
    BoardState twins = f.Board({f.p, f.p, f.Make(GemShape::oval, GemColor::ruby),
                                f.Make(GemShape::oval, GemColor::ruby), f.u});
    twins.RemoveNonUnquie();
    EXPECT_EQ(twins.CollectableStates(), (PieceList{f.u}));

    // A multiset keeps repeats, so its size counts runs and count() tells how often each group was
    // left.
    std::multiset<std::string> outcomes;
    for (uint64_t seed = 0; seed < 200; ++seed) {
        Random::Seed(seed);
        BoardState board = f.Board({f.p, f.p, f.q, f.q, f.u});
        board.RemoveNonUnquie();
        outcomes.insert(Shape(board.CollectableStates()));
    }
    EXPECT_EQ(outcomes.size(), 200u);
    // An even choice between two groups gives 100 of 200 with a standard deviation near 7, so 25
    // is a wide margin; the fixed seeds make the tally repeatable.
    EXPECT_NEAR(double(outcomes.count("tri tri dim ")), 100, 25);
    EXPECT_NEAR(double(outcomes.count("ova ova dim ")), 100, 25);
}
