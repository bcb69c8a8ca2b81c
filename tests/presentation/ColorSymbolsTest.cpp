/*
 * Runs through six colour enumerations member by member, turning each value into its plain colour
 * names with ColorNames and each name into a glyph with ColorSymbolSprite. Two maps, one for each
 * direction, outlive the loops, so a name met again in a later enumeration is compared with what
 * the earlier one gave.
 */
#include "presentation/ColorSymbols.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "model/AttributeList.h"

using namespace twinless;

// Every colour value of every set carries a glyph; a colour name has one glyph in every set, and
// no two colour names share one.
TEST(ColorSymbols, EveryColourValueHasTheGlyphOfItsColourName) {
    const std::vector<Enumeration> colours{Enumeration::SeashellColor,     Enumeration::GemColor,
                                           Enumeration::FlowerColor,       Enumeration::ArtColor,
                                           Enumeration::WinterColorCombos, Enumeration::TeaColor};
    std::map<std::string, std::string> glyphOfName;
    std::map<std::string, std::string> nameOfGlyph;
    for (Enumeration enumeration : colours) {
        for (int member = 0; member < MemberCount(enumeration); ++member) {
            const AttributeValue value{enumeration, member};
            SCOPED_TRACE(QualifiedName(value));
            const std::vector<std::string> names = ColorNames(value);
            // A winter combination pairs a base with a detail colour and so yields two names,
            // checked one after the other below.
            ASSERT_EQ(names.size(), enumeration == Enumeration::WinterColorCombos ? 2u : 1u);
            for (const std::string& name : names) {
                const std::string glyph = ColorSymbolSprite(name);
                ASSERT_FALSE(glyph.empty()) << name;
                // emplace leaves an existing entry alone and returns it, so a first sighting
                // compares with itself and passes, while a repeat compares with the first glyph
                // recorded.
                EXPECT_EQ(glyphOfName.emplace(name, glyph).first->second, glyph);
                EXPECT_EQ(nameOfGlyph.emplace(glyph, name).first->second, name);
            }
        }
    }
    EXPECT_EQ(ColorSymbolSprite("blue"), "symbols/circle");
    EXPECT_EQ(ColorNames(AttributeValue::Of(GemColor::saphire)), std::vector<std::string>{"blue"});
    // Values that are no colour carry nothing.
    EXPECT_TRUE(ColorNames(AttributeValue::Of(GemShape::oval)).empty());
    // Chocolate names a frosting, not a colour, so it must yield an empty list.
    EXPECT_TRUE(ColorNames(AttributeValue::Of(CakeFrosing::chocolate)).empty());
}
