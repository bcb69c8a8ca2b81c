#include <gtest/gtest.h>

#include <vector>

#include "presentation/DisplayColors.h"
#include "sets/NamedColors.h"

using namespace twinless;

namespace {
using P = PastelColors;
using C = CakeColors;

template <class T>
Color32 Tinted(CollectableType set, T member) {
    return TintOf(set, AttributeValue::Of(member)).color;
}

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
    const std::vector<Case> cases = {
        {"seashell pink", Tinted(CollectableType::seashell, SeashellColor::pink), P::Pink()},
        {"seashell blue is teal", Tinted(CollectableType::seashell, SeashellColor::blue),
         P::Teal()},
        {"seashell purple", Tinted(CollectableType::seashell, SeashellColor::purple), P::Purple()},
        {"seashell other", Tinted(CollectableType::seashell, Corrupt<SeashellColor>()),
         P::LightGrey()},
        {"gem ruby", Tinted(CollectableType::gem, GemColor::ruby), P::Red()},
        {"gem saphire", Tinted(CollectableType::gem, GemColor::saphire), P::Blue()},
        {"gem emerald", Tinted(CollectableType::gem, GemColor::emerald), P::Green()},
        {"gem amethyst", Tinted(CollectableType::gem, GemColor::amethyst), P::Purple()},
        {"gem other", Tinted(CollectableType::gem, Corrupt<GemColor>()), kOpaqueWhite},
        {"art red", ArtTint(ArtColor::red), P::Red()},
        {"art blue", ArtTint(ArtColor::blue), P::Blue()},
        {"art yellow", ArtTint(ArtColor::yellow), P::Yellow()},
        {"art green", ArtTint(ArtColor::green), P::Green()},
        {"art orange", ArtTint(ArtColor::orange), P::Orange()},
        {"art purple", ArtTint(ArtColor::purple), P::Purple()},
        {"art other", ArtTint(Corrupt<ArtColor>()), kOpaqueWhite},
        {"cake strawberry", CakeFillingColor(CakeFruitFlavor::strawberry), C::strawberryPink()},
        {"cake banana", CakeFillingColor(CakeFruitFlavor::banana), C::bananaYellow()},
        {"cake orange", CakeFillingColor(CakeFruitFlavor::orange), C::orangeOrange()},
        {"cake blackberry", CakeFillingColor(CakeFruitFlavor::blackberry), C::blackBerryPurple()},
        {"cake kiwi", CakeFillingColor(CakeFruitFlavor::kiwi), C::kiwiGreen()},
        {"cake other", CakeFillingColor(Corrupt<CakeFruitFlavor>()), kOpaqueWhite},
        {"tea white is light grey", TeaTint(TeaColor::white), P::LightGrey()},
        {"tea blue is light blue", TeaTint(TeaColor::blue), P::LightBlue()},
        {"tea yellow", TeaTint(TeaColor::yellow), P::Yellow()},
        {"tea other", TeaTint(Corrupt<TeaColor>()), kOpaqueWhite},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.name;
}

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
        SCOPED_TRACE(static_cast<int>(c.shape) * 10 + static_cast<int>(c.color));
        const FlowerLook look = FlowerLookFor(c.shape, c.color);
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
        SCOPED_TRACE(static_cast<int>(c.combo));
        const WinterWearTints tints = WinterWearTintsFor(c.combo);
        EXPECT_EQ(tints.baseColor, c.base);
        EXPECT_EQ(tints.detailColor, c.detail);
    }
}
