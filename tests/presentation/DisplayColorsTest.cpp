/*
 * Checks how a piece's attribute values turn into the colours and looks it is drawn with, without
 * setting up a scene or an engine. The tests hand enumerators to the lookup functions and compare
 * the answers, row by row, with the named palettes. Rows built with Corrupt pin what a lookup
 * answers for a value it has no colour for. The tests share no state, so their order doesn't
 * matter.
 */
#include <gtest/gtest.h>

#include <vector>

#include "presentation/DisplayColors.h"
#include "sets/NamedColors.h"

using namespace twinless;

namespace {
using P = PastelColors;
using C = CakeColors;

// Makes a value outside the enumerators the tables name, so that a lookup has to take its
// fallback. Should 99 ever become a real member of one of these enumerations, its rows would no
// longer test that.
template <class T>
T Corrupt() {
    return static_cast<T>(99);
}
}  // namespace

TEST(DisplayColors, SingleTintSetsColourEachValueAsTheirDisplayInformationRequires) {
    struct Case {
        const char* name;
        Color32 got, expected;
    };
    // The lookups run while this table is built, so the loop below only compares. The same colour
    // word can mean different tints: blue is teal for seashells, plain blue for gems and art, and
    // light blue for tea. The fallback differs too: an unknown seashell colour gives light grey,
    // while the other sets here give opaque white, which as a tint leaves a sprite's own colours
    // unchanged.
    const std::vector<Case> cases = {
        {"seashell pink", TintColor(CollectableType::seashell, SeashellColor::pink), P::Pink()},
        {"seashell blue is teal", TintColor(CollectableType::seashell, SeashellColor::blue),
         P::Teal()},
        {"seashell purple", TintColor(CollectableType::seashell, SeashellColor::purple),
         P::Purple()},
        {"seashell other", TintColor(CollectableType::seashell, Corrupt<SeashellColor>()),
         P::LightGrey()},
        {"gem ruby", TintColor(CollectableType::gem, GemColor::ruby), P::Red()},
        {"gem saphire", TintColor(CollectableType::gem, GemColor::saphire), P::Blue()},
        {"gem emerald", TintColor(CollectableType::gem, GemColor::emerald), P::Green()},
        {"gem amethyst", TintColor(CollectableType::gem, GemColor::amethyst), P::Purple()},
        {"gem other", TintColor(CollectableType::gem, Corrupt<GemColor>()), kOpaqueWhite},
        {"art red", TintColor(CollectableType::art, ArtColor::red), P::Red()},
        {"art blue", TintColor(CollectableType::art, ArtColor::blue), P::Blue()},
        {"art yellow", TintColor(CollectableType::art, ArtColor::yellow), P::Yellow()},
        {"art green", TintColor(CollectableType::art, ArtColor::green), P::Green()},
        {"art orange", TintColor(CollectableType::art, ArtColor::orange), P::Orange()},
        {"art purple", TintColor(CollectableType::art, ArtColor::purple), P::Purple()},
        {"art other", TintColor(CollectableType::art, Corrupt<ArtColor>()), kOpaqueWhite},
        {"cake strawberry", TintColor(CollectableType::cake, CakeFruitFlavor::strawberry),
         C::strawberryPink()},
        {"cake banana", TintColor(CollectableType::cake, CakeFruitFlavor::banana),
         C::bananaYellow()},
        {"cake orange", TintColor(CollectableType::cake, CakeFruitFlavor::orange),
         C::orangeOrange()},
        {"cake blackberry", TintColor(CollectableType::cake, CakeFruitFlavor::blackberry),
         C::blackBerryPurple()},
        {"cake kiwi", TintColor(CollectableType::cake, CakeFruitFlavor::kiwi), C::kiwiGreen()},
        {"cake other", TintColor(CollectableType::cake, Corrupt<CakeFruitFlavor>()), kOpaqueWhite},
        {"tea white is light grey", TintColor(CollectableType::tea, TeaColor::white),
         P::LightGrey()},
        {"tea blue is light blue", TintColor(CollectableType::tea, TeaColor::blue), P::LightBlue()},
        {"tea yellow", TintColor(CollectableType::tea, TeaColor::yellow), P::Yellow()},
        {"tea other", TintColor(CollectableType::tea, Corrupt<TeaColor>()), kOpaqueWhite},
    };
    // EXPECT rather than ASSERT, so that one wrong tint doesn't hide those after it; the name is
    // what tells the rows apart in the output.
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.name;
}

// White tea is tinted light grey and has dishes of its own; the other two colours share the simple
// dishes.
TEST(DisplayColors, OnlyWhiteTeaUsesTheWhiteDishes) {
    EXPECT_TRUE(UsesWhiteDishes(TeaColor::white));
    EXPECT_FALSE(UsesWhiteDishes(TeaColor::blue));
    EXPECT_FALSE(UsesWhiteDishes(TeaColor::yellow));
}

TEST(DisplayColors, FlowersTakePetalsFromTheirShapeAndFaceAndColourFromTheirColour) {
    struct Case {
        FlowerShape shape;
        FlowerColor color;
        bool manyPetals, darkFace;
        Color32 petals;
    };
    // The two looks come from different attributes. The big shapes have many petals whatever their
    // colour, and the yellow rows have the dark face whatever their shape: a yellow sunflower has
    // few petals and a dark face, a white big sunflower many petals and a light one. The last row
    // shows that an unknown colour falls back to white petals and a light face.
    const std::vector<Case> cases = {
        {FlowerShape::bigAnemone, FlowerColor::yellow, true, true, P::Yellow()},
        {FlowerShape::anemone, FlowerColor::blue, false, false, P::Blue()},
        {FlowerShape::daisy, FlowerColor::white, false, false, kOpaqueWhite},
        {FlowerShape::bigDaisy, FlowerColor::blue, true, false, P::Blue()},
        {FlowerShape::sunflower, FlowerColor::yellow, false, true, P::Yellow()},
        {FlowerShape::bigSunflower, FlowerColor::white, true, false, kOpaqueWhite},
        {FlowerShape::daisy, Corrupt<FlowerColor>(), false, false, kOpaqueWhite},
    };
    for (const Case& c : cases) {
        // Packs both values into one number for the failure message: shape 2 with colour 1 reads
        // 21. The row with the corrupt colour adds 99 instead of a single digit.
        SCOPED_TRACE(static_cast<int>(c.shape) * 10 + static_cast<int>(c.color));
        const FlowerLook look = FlowerLookFor(CollectableType::flower, c.shape, c.color);
        EXPECT_EQ(look.manyPetals, c.manyPetals);
        EXPECT_EQ(look.darkFace, c.darkFace);
        EXPECT_EQ(look.petalColors, c.petals);
    }
}

TEST(DisplayColors, WinterCombinationsNameBaseThenDetailWithWhiteAsLightGrey) {
    struct Case {
        WinterColorCombos combo;
        Color32 base, detail;
    };
    // The combinations come in mirrored pairs, so a lookup that swapped base and detail would
    // fail: blueWhite is a blue base with light grey detail, whiteBlue the reverse. An unknown
    // combination gives opaque white for both.
    const std::vector<Case> cases = {
        {WinterColorCombos::blueLightblue, P::Blue(), P::LightBlue()},
        {WinterColorCombos::lightblueBlue, P::LightBlue(), P::Blue()},
        {WinterColorCombos::blueWhite, P::Blue(), P::LightGrey()},
        {WinterColorCombos::whiteBlue, P::LightGrey(), P::Blue()},
        {WinterColorCombos::lightblueWhite, P::LightBlue(), P::LightGrey()},
        {WinterColorCombos::whiteLightblue, P::LightGrey(), P::LightBlue()},
        {Corrupt<WinterColorCombos>(), kOpaqueWhite, kOpaqueWhite},
    };
    for (const Case& c : cases) {
        // The combination's number identifies the row; 99 is the corrupt one.
        SCOPED_TRACE(static_cast<int>(c.combo));
        const WinterWearTints tints = WinterWearTintsFor(CollectableType::winter, c.combo);
        EXPECT_EQ(tints.baseColor, c.base);
        EXPECT_EQ(tints.detailColor, c.detail);
    }
}
