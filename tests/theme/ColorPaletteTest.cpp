/*
 * Checks the colour palette of each set against a second copy written out in a table, then the
 * small colour types the palettes are built from. The table and the library take their colours
 * from the same named functions, so the table proves which colour sits in which slot, while a few
 * literal RGBA values further down pin some of the colours themselves. The library is reached
 * through its shared instance and only read, so the tests can run in any order.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "sets/NamedColors.h"
#include "theme/ColorSettingLibrary.h"

using namespace twinless;

namespace {

using P = PastelColors;
using C = CakeColors;

// Rows are filled by position, so the order of these fields decides which slot a colour is checked
// against. Swapping two of the colour fields would still compile, as they have the same type.
struct PaletteRow {
    CollectableType type;
    Color32 lightBase, midBase, darkBase, highlight, accent, negitiveAccent;
    ColorList background;
};

// The palette of every set, written out from the named colours; the library must match it slot by
// slot.
const std::vector<PaletteRow>& PaletteTable() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<PaletteRow> rows = {
        {CollectableType::seashell,
         P::LightBlue(),
         P::Blue(),
         P::DarkBlue(),
         P::LightGrey(),
         P::DarkGreen(),
         P::DarkPink(),
         {P::DarkBlue(), P::Blue()}},
        {CollectableType::gem,
         P::LightGrey(),
         P::Grey(),
         P::DarkGrey(),
         P::LightGrey(),
         P::Green(),
         P::Red(),
         {P::DarkGrey(), P::DarkBlue(), P::DarkGrey(), P::DarkRed(), P::DarkGrey(), P::DarkGreen(),
          P::DarkGrey(), P::DarkPurple()}},
        {CollectableType::flower,
         P::LightGreen(),
         P::Green(),
         P::DarkGreen(),
         P::LightGrey(),
         P::Blue(),
         P::Pink(),
         {P::LightBlue(), P::Blue(), P::DarkBlue()}},
        {CollectableType::art,
         P::LightGrey(),
         P::Grey(),
         P::DarkGrey(),
         P::LightGrey(),
         P::Blue(),
         P::Red(),
         {P::LightGrey(), P::Grey()}},
        {CollectableType::winter,
         P::LightGrey(),
         P::LightBlue(),
         P::Blue(),
         P::LightGrey(),
         P::DarkBlue(),
         P::DarkGrey(),
         {P::LightGrey(), P::Blue()}},
        {CollectableType::cake,
         P::LightBrown(),
         P::Brown(),
         P::DarkBrown(),
         P::LightGrey(),
         C::blackBerryPurple(),
         C::strawberryPink(),
         {C::strawberryPink(), C::orangeOrange(), C::bananaYellow(), C::kiwiGreen(),
          C::blackBerryPurple()}},
        {CollectableType::tea,
         P::LightYellow(),
         P::LightBlue(),
         P::Blue(),
         P::LightGrey(),
         P::LightBlue(),
         P::Pink(),
         {P::LightBlue(), P::Blue()}},
        {CollectableType::alien,
         P::LightBlue(),
         P::Blue(),
         P::DarkBlue(),
         P::LightGrey(),
         P::Blue(),
         P::Red(),
         {P::DarkBlue()}},
    };
    return rows;
}

std::string Name(CollectableType type) {
    return std::string(CollectableTypeName(type));
}

}  // namespace

TEST(ColorSettingLibrary, HoldsThePaletteOfEverySetInTheOrderOfTheirNumbers) {
    const auto entries = ColorSettingLibrary::instance().Entries();
    const auto& table = PaletteTable();
    // Must stop the test on a mismatch: the loop indexes the entries by the table's row numbers
    // and would run past the end of a shorter list.
    ASSERT_EQ(entries.size(), table.size());
    for (size_t i = 0; i < table.size(); ++i) {
        const PaletteRow& row = table[i];
        // Adds the set's name to a failure, which would otherwise show only the colours that
        // differ.
        SCOPED_TRACE(Name(row.type));
        // This covers the order of the listing; the slots below are read through the lookup by
        // type, so both ways into the library are tested.
        EXPECT_EQ(entries[i].type, row.type);
        const ColorSettings found =
            ColorSettingLibrary::instance().SettingsForCollectable(row.type);
        EXPECT_EQ(found.lightBase, row.lightBase);
        EXPECT_EQ(found.midBase, row.midBase);
        EXPECT_EQ(found.darkBase, row.darkBase);
        EXPECT_EQ(found.highlight, row.highlight);
        EXPECT_EQ(found.accent, row.accent);
        EXPECT_EQ(found.negitiveAccent, row.negitiveAccent);
        // The list is held by pointer and dereferenced next, so a missing one ends the whole test
        // here, leaving the later sets unchecked.
        ASSERT_TRUE(found.backgroundColors);
        // Compares the contents in order, repeats included: the gem list has eight colours, four
        // of them the same dark grey.
        EXPECT_EQ(*found.backgroundColors, row.background);
    }
}

TEST(ColorSettingLibrary, CakeAccentsAreTheCakeColours) {
    const ColorSettings cake =
        ColorSettingLibrary::instance().SettingsForCollectable(CollectableType::cake);
    // Written as numbers because the table calls the same named functions as its source of truth
    // and would not notice a changed value.
    EXPECT_EQ(cake.accent, (Color32{154, 124, 193, 255}));
    EXPECT_EQ(cake.negitiveAccent, (Color32{251, 131, 180, 255}));
}

// The palettes are constant: every read of a set's palette shares the one background list.
TEST(ColorSettingLibrary, ReadsOfAPaletteShareItsBackgroundList) {
    const ColorSettings first =
        ColorSettingLibrary::instance().SettingsForCollectable(CollectableType::gem);
    const ColorSettings second =
        ColorSettingLibrary::instance().SettingsForCollectable(CollectableType::gem);
    ASSERT_TRUE(first.backgroundColors);
    // Compares addresses, since two separate lists with equal colours would pass a comparison of
    // contents.
    EXPECT_EQ(first.backgroundColors.get(), second.backgroundColors.get());
}

TEST(ColorSettingLibrary, ACorruptTypeIsReportedToTheCaller) {
    // The table has eight rows, indexes 0 to 7, so 8 is the first index past them.
    EXPECT_THROW(
        ColorSettingLibrary::instance().SettingsForCollectable(static_cast<CollectableType>(8)),
        std::out_of_range);
}

TEST(ColorSettings, ColorGivenRelationReadsEachSlotAndWhiteOutsideThem) {
    // Six different named colours, one a slot, so that a relation reading the wrong slot shows up.
    const ColorSettings palette(P::LightRed(), P::Orange(), P::DarkGreen(), P::LightGrey(),
                                P::Purple(), P::DarkPink(), {});
    // Relations are kept as plain ints so that 6 and -1, one step outside the slots at either end,
    // can stand beside the valid 0 to 5.
    const std::vector<std::pair<int, Color32>> cases = {
        {0, P::LightRed()}, {1, P::Orange()},   {2, P::DarkGreen()}, {3, P::LightGrey()},
        {4, P::Purple()},   {5, P::DarkPink()}, {6, kOpaqueWhite},   {-1, kOpaqueWhite},
    };
    for (const auto& [relation, expected] : cases) {
        SCOPED_TRACE(relation);
        EXPECT_EQ(palette.ColorGivenRelation(static_cast<ColorRelation>(relation)), expected);
    }
}

TEST(ColorSettings, TheDefaultPaletteIsAllZeroWithNoBackgroundList) {
    const ColorSettings empty;
    // Relations 0 to 5 are the slots; 6 would give opaque white even on an empty palette.
    for (int relation = 0; relation < 6; ++relation) {
        EXPECT_EQ(empty.ColorGivenRelation(static_cast<ColorRelation>(relation)),
                  (Color32{0, 0, 0, 0}));
    }
    EXPECT_FALSE(empty.backgroundColors);
}

TEST(NamedColors, TheNearTwinsAndTheTranslucentShellColourKeepTheirValues) {
    EXPECT_EQ(C::bananaYellow(), P::Yellow());
    EXPECT_EQ(C::orangeOrange(), P::Orange());
    EXPECT_EQ(C::kiwiGreen(), (Color32{160, 222, 146, 255}));
    EXPECT_NE(C::kiwiGreen(), P::Green());
    // An alpha below 255 is what makes this colour translucent.
    EXPECT_EQ(SeashellColors::softPurple().a, 225);
}

TEST(Color32, GoesToImagesAsChannelsOver255) {
    // The channels are chosen for easy quotients: 255 gives 1, 51 gives 0.2 and 0 gives 0, while
    // 191 gives about 0.749.
    const Color color = Color32{255, 51, 0, 191}.ToColor();
    EXPECT_FLOAT_EQ(color.r, 1.0f);
    EXPECT_FLOAT_EQ(color.g, 0.2f);
    EXPECT_FLOAT_EQ(color.b, 0.0f);
    EXPECT_FLOAT_EQ(color.a, 191 / 255.0f);
}
