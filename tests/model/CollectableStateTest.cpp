/*
 * Checks how a game piece stores one value for each attribute of the set it was built from. The
 * set fixes which attributes the piece has and their order; setting and copying values change
 * neither. The texts from test::Describe list the values in that order, so one comparison covers
 * both. A value for an attribute the piece lacks leaves it unchanged and shows up only as a logged
 * warning.
 */
#include <gtest/gtest.h>

#include "model/AttributeList.h"
#include "sets/BuiltInSets.h"
#include "support/TestSupport.h"

using namespace twinless;

TEST(CollectableState, NewPieceHasEveryAttributeAtItsDefault) {
    SetAttributes gem(GemSet());
    SetAttributes cake(CakeSet());
    CollectableState piece(gem);
    EXPECT_EQ(piece.CollectableType(), CollectableType::gem);
    EXPECT_EQ(piece.Keys(),
              (std::vector<Enumeration>{Enumeration::GemShape, Enumeration::GemColor}));
    EXPECT_EQ(test::Describe(piece), "GemShape.dimond GemColor.ruby");
    EXPECT_EQ(test::Describe(CollectableState(cake)),
              "CakeShape.square CakeFrosing.vanillia CakeFruitFlavor.strawberry");
}

TEST(CollectableState, SetValueReplacesInPlaceAndRefusesForeignAttributes) {
    SetAttributes gem(GemSet());
    CollectableState piece(gem);
    LogCapture log;

    piece.SetValue(AttributeValue::Of(GemColor::emerald));
    // An empty value is skipped silently: emerald stays and nothing is logged, unlike the foreign
    // color below.
    piece.SetValue(std::nullopt);
    EXPECT_EQ(test::Describe(piece), "GemShape.dimond GemColor.emerald");
    EXPECT_TRUE(log.entries.empty());

    piece.SetValue(AttributeValue::Of(SeashellColor::pink));
    EXPECT_EQ(test::Describe(piece), "GemShape.dimond GemColor.emerald");
    // Has to end the test on failure, since the next lines read entry 0.
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(log.entries[0].level, LogLevel::warning);
    EXPECT_EQ(log.entries[0].text,
              "Warning, attempted to save irrelivant attribute descriptor pink");
}

TEST(CollectableState, AskingForAnAbsentAttributeWarnsAndGivesNothingOrMemberZero) {
    SetAttributes gem(GemSet());
    CollectableState piece(gem);
    piece.SetValue(AttributeValue::Of(GemShape::oval));
    LogCapture log;
    EXPECT_EQ(piece.GetValue<GemShape>(), GemShape::oval);
    EXPECT_FALSE(piece.GetValueFor(Enumeration::SeashellColor));
    // Square is also what a new cake starts with, so only the warning tells this fallback from a
    // stored value.
    EXPECT_EQ(piece.GetValue<CakeShape>(), CakeShape::square);
    // Two entries for three reads: the attribute the piece does have logs nothing.
    ASSERT_EQ(log.entries.size(), 2u);
    EXPECT_EQ(log.entries[0].text, "Type which is not present has been asked for SeashellColor");
    EXPECT_EQ(log.entries[1].text, "Type which is not present has been asked for CakeShape");
}

TEST(CollectableState, EqualsComparesValuesOnly) {
    SetAttributes gem(GemSet());
    CollectableState a(gem), b(gem);
    for (auto* piece : {&a, &b}) {
        piece->SetValue(AttributeValue::Of(GemShape::oval));
        piece->SetValue(AttributeValue::Of(GemColor::amethyst));
    }
    EXPECT_TRUE(a.Equals(b));
    EXPECT_TRUE(b.Equals(a));
    EXPECT_TRUE(a.Equals(a));
    // The shapes still match, so a single differing attribute is enough to make the pieces
    // unequal, whichever side asks.
    b.SetValue(AttributeValue::Of(GemColor::ruby));
    EXPECT_FALSE(a.Equals(b));
    EXPECT_FALSE(b.Equals(a));
}

TEST(CollectableState, CopyStateTakesSharedAttributesAndKeepsOwnKeyOrder) {
    SetAttributes gem(GemSet());
    SetAttributes seashell(SeashellSet());
    CollectableState source(gem), target(gem), shell(seashell);
    source.SetValue(AttributeValue::Of(GemShape::triangle));
    source.SetValue(AttributeValue::Of(GemColor::saphire));
    target.CopyState(source);
    EXPECT_EQ(test::Describe(target), "GemShape.triangle GemColor.saphire");

    LogCapture log;
    // Gem and seashell have no attribute in common, so target takes nothing and keeps the values
    // copied from source.
    target.CopyState(shell);
    EXPECT_EQ(log.Count(LogLevel::warning), 2);
    EXPECT_EQ(test::Describe(target), "GemShape.triangle GemColor.saphire");
}
