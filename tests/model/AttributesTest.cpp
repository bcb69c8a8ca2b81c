/*
 * Pins down the built-in sets, the values their pieces are made of and the order in which those
 * values come into play. One parameterized test holds every set's counts against each other, while
 * the others spell out exact names for a few sets, the registry's order and the conversion between
 * names and values. The value order matters most: a longer or shorter prefix of it decides which
 * attributes vary at a given difficulty, so moving one entry changes the pieces a player meets.
 */
#include <gtest/gtest.h>

#include "model/AttributeList.h"
#include "sets/BuiltInSets.h"
#include "support/TestSupport.h"

using namespace twinless;
using test::Value;
using test::Values;

namespace {

// The reference points into the registry, so the registry has to outlive it.
const IAttributes& SetOf(const AttributeList& registry, CollectableType type) {
    return registry.GetAttributesForCollectable(type);
}

// Turns values into texts such as GemColor.ruby, so that a failed comparison can be read.
std::vector<std::string> Names(const std::vector<AttributeValue>& values) {
    std::vector<std::string> names;
    for (const auto& value : values) names.push_back(QualifiedName(value));
    return names;
}

}  // namespace

// The numbers depend on each other. The variable values are all values less one per attribute: gem
// has 4 shapes and 4 colours, so 8 less 2 gives 6, and 4 times 4 gives its 16 combinations.
struct SetFacts {
    CollectableType type;
    int numVarValues;
    size_t combinations;
    size_t attributeCount;
};

class EachSet : public ::testing::TestWithParam<SetFacts> {};

TEST_P(EachSet, CountsAndValueOrderAgree) {
    AttributeList registry;
    const IAttributes& set = SetOf(registry, GetParam().type);
    EXPECT_EQ(set.CollectableType(), GetParam().type);
    EXPECT_EQ(set.NumVarAttributeValues(), GetParam().numVarValues);
    EXPECT_EQ(set.AttributeList().size(), GetParam().attributeCount);
    EXPECT_EQ(registry.AllCombonations(set).size(), GetParam().combinations);

    // Every member of every enumeration exactly once in the value order.
    std::vector<AttributeValue> order = set.ValueOrder();
    // The size leaves no room for extra entries, and the loop below rules out gaps and doubles;
    // for gem it is 6 + 2 = 8.
    EXPECT_EQ(order.size(), size_t(set.NumVarAttributeValues()) + set.AttributeList().size());
    for (const Attribute& attribute : set.AttributeList()) {
        for (int m = 0; m < MemberCount(attribute.Descriptor); ++m) {
            EXPECT_EQ(
                std::count(order.begin(), order.end(), AttributeValue{attribute.Descriptor, m}), 1);
        }
    }
    // The first (attributes + 1) values: one enumeration twice, the others once at member 0, so the
    // lowest difficulty varies exactly one attribute between two values.
    VariableAttributeMap lowest = set.VariableAttributes(1);
    ASSERT_EQ(lowest.size(), 1u);
    EXPECT_EQ(lowest[0].second.size(), 2u);

    // With a limit beyond every value, all attributes vary over all of their members.
    VariableAttributeMap all = set.VariableAttributes(1000);
    EXPECT_EQ(all.size(), set.AttributeList().size());
    for (const auto& [descriptor, pool] : all) EXPECT_EQ(int(pool.size()), MemberCount(descriptor));
}

INSTANTIATE_TEST_SUITE_P(Sets, EachSet,
                         ::testing::Values(SetFacts{CollectableType::seashell, 4, 9, 2},
                                           SetFacts{CollectableType::gem, 6, 16, 2},
                                           SetFacts{CollectableType::flower, 7, 18, 2},
                                           SetFacts{CollectableType::art, 9, 30, 2},
                                           SetFacts{CollectableType::winter, 8, 24, 2},
                                           SetFacts{CollectableType::cake, 7, 30, 3},
                                           SetFacts{CollectableType::tea, 5, 12, 2},
                                           SetFacts{CollectableType::alien, 5, 6, 1}),
                         [](const auto& info) {
                             // The set's name becomes part of the test's name, so it has to be
                             // unique and made of characters GoogleTest accepts.
                             return std::string(CollectableTypeName(info.param.type));
                         });

TEST(VariableAttributes, GroupsByFirstAppearanceAndDropsSingleValues) {
    AttributeList registry;
    struct Case {
        CollectableType type;
        int numVars;
        std::vector<std::pair<std::string, std::vector<std::string>>> expected;
    };
    // A limit of 1 for gem takes 2 + 1 = 3 values: one shape and two colours. The lone shape can't
    // vary and is dropped, leaving the colours. For cake, 3 + 2 = 5 values give two frostings, two
    // shapes and a single value of the third attribute, which is dropped too.
    std::vector<Case> cases{
        {CollectableType::gem, 1, {{"GemColor", {"GemColor.ruby", "GemColor.saphire"}}}},
        {CollectableType::cake,
         2,
         {{"CakeFrosing", {"CakeFrosing.vanillia", "CakeFrosing.chocolate"}},
          {"CakeShape", {"CakeShape.square", "CakeShape.cupcake"}}}},
        {CollectableType::alien, 1, {{"AlienType", {"AlienType.goobert", "AlienType.mog"}}}},
    };
    for (const Case& c : cases) {
        VariableAttributeMap pools = SetOf(registry, c.type).VariableAttributes(c.numVars);
        ASSERT_EQ(pools.size(), c.expected.size()) << CollectableTypeName(c.type);
        for (size_t i = 0; i < pools.size(); ++i) {
            // Compared by position, so the order of the groups counts as well as what is in them.
            EXPECT_EQ(EnumerationName(pools[i].first), c.expected[i].first);
            EXPECT_EQ(Names(pools[i].second), c.expected[i].second);
        }
    }
}

TEST(VariableAttributes, NonPositiveLimitLogsAnErrorAndGivesNothing) {
    AttributeList registry;
    for (int numVars : {0, -3}) {
        // Created anew for each limit, so the count of one error belongs to that limit alone.
        LogCapture log;
        EXPECT_TRUE(SetOf(registry, CollectableType::gem).VariableAttributes(numVars).empty());
        ASSERT_EQ(log.Count(LogLevel::error), 1);
        EXPECT_EQ(log.entries[0].text,
                  "The number of varaibles must be above 1, was " + std::to_string(numVars));
    }
}

TEST(VariableValues, TakesThePrefixOfTheValueOrder) {
    AttributeList registry;
    const IAttributes& gem = SetOf(registry, CollectableType::gem);
    // Here the number is simply how many values to take; VariableAttributes adds one per attribute
    // on top of its limit. Zero or less gives none, and 99 stops at gem's 8.
    EXPECT_EQ(Names(gem.VariableValues(2)),
              (std::vector<std::string>{"GemShape.dimond", "GemColor.ruby"}));
    EXPECT_TRUE(gem.VariableValues(0).empty());
    EXPECT_TRUE(gem.VariableValues(-1).empty());
    EXPECT_EQ(gem.VariableValues(99).size(), 8u);
}

TEST(AttributeList, RegistryOrderAndIdentity) {
    AttributeList registry;
    ASSERT_EQ(registry.AllAttributes().size(), size_t(CollectableTypeCount()));
    // A set's place in the registry is its type's number, so a new type must be added at the same
    // place in both.
    for (size_t i = 0; i < registry.AllAttributes().size(); ++i)
        EXPECT_EQ(registry.AllAttributes()[i]->CollectableType(), CollectableType(i));
    // The lookup gives the registered object itself and not a copy.
    EXPECT_EQ(&SetOf(registry, CollectableType::winter), registry.AllAttributes()[4].get());
    EXPECT_THROW(registry.GetAttributesForCollectable(static_cast<CollectableType>(42)),
                 std::out_of_range);

    const IAttributes& gem = SetOf(registry, CollectableType::gem);
    // Two calls return the very same list, whereas the value order is only required to be equal in
    // content.
    EXPECT_EQ(&gem.AttributeList(), &gem.AttributeList());
    EXPECT_EQ(gem.ValueOrder(), gem.ValueOrder());

    // Built separately from the registry, so being equal must rest on the content and not on the
    // address.
    SetAttributes otherGem(GemSet());
    SetAttributes seashell(SeashellSet());
    EXPECT_TRUE(gem.EqualsAttributes(otherGem));
    EXPECT_FALSE(gem.EqualsAttributes(seashell));
}

TEST(AttributeList, CombinationsVaryTheFirstAttributeFastest) {
    AttributeList registry;
    auto pieces = registry.AllCombonations(SetOf(registry, CollectableType::gem));
    ASSERT_EQ(pieces.size(), 16u);
    std::vector<std::string> firstFive;
    // All 4 shapes pass with ruby before the colour moves on, so index 4 is the first shape again,
    // with the second colour.
    for (size_t i = 0; i < 5; ++i) firstFive.push_back(test::Describe(*pieces[i]));
    EXPECT_EQ(firstFive, (std::vector<std::string>{
                             "GemShape.dimond GemColor.ruby", "GemShape.rectangle GemColor.ruby",
                             "GemShape.triangle GemColor.ruby", "GemShape.oval GemColor.ruby",
                             "GemShape.dimond GemColor.saphire"}));
    // Compares each pair once, 120 pairs for 16 pieces, so no combination may occur twice.
    for (size_t i = 0; i < pieces.size(); ++i) {
        for (size_t j = i + 1; j < pieces.size(); ++j) EXPECT_FALSE(pieces[i]->Equals(*pieces[j]));
    }
}

TEST(AttributeValue, NamesRoundTripAndEnumerationsNeverCompareEqual) {
    // Covers every enumeration and member, so a name that is misspelt in one direction or shared
    // within an enumeration is caught.
    for (int e = 0; e < kEnumerationCount; ++e) {
        auto enumeration = static_cast<Enumeration>(e);
        EXPECT_EQ(ParseEnumeration(EnumerationName(enumeration)), enumeration);
        for (int m = 0; m < MemberCount(enumeration); ++m) {
            AttributeValue value{enumeration, m};
            EXPECT_EQ(ParseMember(enumeration, value.MemberName()), value);
        }
    }
    EXPECT_NE(AttributeValue::Of(GemShape::rectangle), AttributeValue::Of(GemColor::saphire));
    EXPECT_EQ(Value("CakeFrosing.vanillia"), AttributeValue::Of(CakeFrosing::vanillia));
    // A near miss gives an empty result and does not match gem.
    EXPECT_FALSE(ParseCollectableType("gems"));
    EXPECT_EQ(ParseCollectableType("tea"), CollectableType::tea);
}
