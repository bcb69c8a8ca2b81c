// The records of the sets: each is whole and agrees with itself, and the registry finds a set by
// its number and name, also one that a test adds for as long as it runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>

#include "sets/BuiltInSets.h"
#include "sets/SetRegistry.h"

namespace twinless {
namespace {

bool IsAttributeOf(const SetRecord& set, Enumeration enumeration) {
    for (const Attribute& attribute : set.attributes) {
        if (attribute.Descriptor == enumeration) return true;
    }
    return false;
}

// What the rest of the game relies on in a record: a number that is its place, a name of its own,
// a value order that brings in every value once, tints of one of its attributes (the single image
// tints by that one), a clock that starts within its total, a motif to play and a canvas to draw
// on.
void ExpectWhole(const SetRecord& set, size_t place) {
    SCOPED_TRACE(set.name);
    EXPECT_EQ(static_cast<size_t>(set.type), place);
    EXPECT_EQ(ParseCollectableType(set.name), set.type);
    EXPECT_FALSE(set.nameText.empty());
    ASSERT_FALSE(set.attributes.empty());
    size_t values = 0;
    for (const Attribute& attribute : set.attributes) {
        for (int member = 0; member < MemberCount(attribute.Descriptor); ++member, ++values) {
            const AttributeValue value{attribute.Descriptor, member};
            EXPECT_EQ(std::count(set.valueOrder.begin(), set.valueOrder.end(), value), 1)
                << QualifiedName(value);
        }
    }
    EXPECT_EQ(set.valueOrder.size(), values);
    std::set<Enumeration> tinted;
    for (const PieceTint& tint : set.tints) {
        EXPECT_TRUE(IsAttributeOf(set, tint.value.enumeration)) << QualifiedName(tint.value);
        tinted.insert(tint.value.enumeration);
    }
    EXPECT_LE(tinted.size(), 1u);
    EXPECT_GT(set.timer.TotalTime, 0);
    EXPECT_LE(set.timer.StartTime, set.timer.TotalTime);
    EXPECT_GE(set.price, 0);
    EXPECT_FALSE(set.music.motif.empty());
    EXPECT_GT(set.canvas.width, 0);
    EXPECT_GT(set.canvas.height, 0);
}

TEST(SetRegistry, EveryRecordIsWholeAndSitsAtItsNumber) {
    const auto& sets = AllSets();
    ASSERT_EQ(sets.size(), 8u);
    for (size_t i = 0; i < sets.size(); ++i) ExpectWhole(*sets[i], i);
    // Seashell is the one set every player starts with.
    EXPECT_EQ(SetOf(CollectableType::seashell).price, 0);
    for (size_t i = 1; i < sets.size(); ++i) EXPECT_GT(sets[i]->price, 0) << sets[i]->name;
}

TEST(SetRegistry, AnUnknownNumberIsNoSet) {
    EXPECT_EQ(FindSet(static_cast<CollectableType>(8)), nullptr);
    EXPECT_EQ(FindSet(static_cast<CollectableType>(-1)), nullptr);
    EXPECT_THROW(SetOf(static_cast<CollectableType>(8)), std::out_of_range);
    EXPECT_EQ(CollectableTypeName(static_cast<CollectableType>(8)), "?");
    EXPECT_FALSE(IsValidCollectableType(8));
}

TEST(SetRegistry, AnAddedSetTakesTheNextNumberAndLeavesWithItsScope) {
    SetRecord extra = GemSet();
    extra.type = static_cast<CollectableType>(9);
    extra.name = "extra";
    EXPECT_THROW(ScopedExtraSet{extra}, std::invalid_argument);  // 8 is the next number
    EXPECT_EQ(CollectableTypeCount(), 8);

    extra.type = static_cast<CollectableType>(8);
    {
        ScopedExtraSet added(extra);
        EXPECT_EQ(CollectableTypeCount(), 9);
        EXPECT_EQ(&SetOf(extra.type), &extra);
        EXPECT_EQ(ParseCollectableType("extra"), extra.type);
        EXPECT_TRUE(IsValidCollectableType(8));
        ExpectWhole(extra, 8);
    }
    EXPECT_EQ(CollectableTypeCount(), 8);
    EXPECT_EQ(FindSet(extra.type), nullptr);
}

}  // namespace
}  // namespace twinless
