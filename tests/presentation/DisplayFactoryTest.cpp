/*
 * Checks how the display factory turns a piece into something that can be drawn. GetDisplayObject
 * picks a template by the piece's set and, for layered sets, its shape, writes the piece's sprites
 * and tints into the template's prototype and returns that template. Since the template is shared,
 * the next piece of the same kind overwrites it, and only a copy made with Instantiate keeps its
 * piece. The tests also cover the height-to-width ratio, a set that borrows another's template,
 * and what happens when display information is missing.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "presentation/PieceTemplates.h"
#include "presentation/PresentationFixture.h"
#include "sets/BuiltInSets.h"
#include "sets/NamedColors.h"
#include "sets/SetRegistry.h"

namespace twinless::test {
namespace {

using P = PastelColors;

class DisplayFactoryTest : public PresentationFixture {};

// What the template returned for a piece shows: each image's sprite and colour, by image name.
struct Shown {
    // The name of the node below the prototype's root that carries the Image.
    std::string image;
    std::string sprite;  // "" : not checked
    // Without a value the colour is not checked, as for layers where only the sprite matters.
    std::optional<Color32> color;
};

// Looks at the prototype itself, so it must run before the factory is asked for another piece that
// uses the same template. A failed ASSERT ends only this helper, and the caller carries on.
void ExpectShows(const ViewTemplate& view, const std::vector<Shown>& expected) {
    const Node& root = view.Prototype().GetNode();
    for (const Shown& shown : expected) {
        SCOPED_TRACE(shown.image);
        const Node* node = root.Find(shown.image);
        ASSERT_NE(node, nullptr);
        const Image* image = node->GetComponent<Image>();
        ASSERT_NE(image, nullptr);
        if (!shown.sprite.empty()) {
            EXPECT_EQ(SpriteName(*image), shown.sprite);
        }
        if (shown.color) {
            // Named colours are stored as Color32, while an Image holds a Color, so the expected
            // value is converted first.
            EXPECT_EQ(image->GetColor(), shown.color->ToColor());
        }
    }
}

TEST_F(DisplayFactoryTest, EachSetWritesThePieceIntoTheTemplateOfItsShape) {
    struct Case {
        const char* name;
        CollectableType type;
        std::vector<std::string> values;
        std::string templateName;
        std::vector<Shown> shown;
    };
    // Values are written as "Enumeration.member". Sets with one image share one template for all
    // shapes ("gemBase"), layered sets have one per shape ("cake/slice"), and tea splits further
    // by dish style: a white cup uses "tea/white/cup", a blue one "tea/simple/cup". In the cake,
    // frosting picks the sprite of the Cake layer, while the fruit flavour picks the Fruit sprite
    // and tints the Filling.
    const Case cases[] = {
        {"saphire oval gem",
         CollectableType::gem,
         {"GemShape.oval", "GemColor.saphire"},
         "gemBase",
         {{"Image", "gem/oval", P::Blue()}}},
        {"blue seashell is teal",
         CollectableType::seashell,
         {"SeashellType.coral", "SeashellColor.blue"},
         "seashellBase",
         {{"Image", "seashell/coral", P::Teal()}}},
        {"yellow big anemone",
         CollectableType::flower,
         {"FlowerShape.bigAnemone", "FlowerColor.yellow"},
         "flower/bigAnemone",
         {{"Petals", "flower/bigAnemone_petals_many", P::Yellow()},
          {"Face", "flower/bigAnemone_face_dark", {}}}},
        {"blue anemone",
         CollectableType::flower,
         {"FlowerShape.anemone", "FlowerColor.blue"},
         "flower/anemone",
         {{"Petals", "flower/anemone_petals_few", P::Blue()},
          {"Face", "flower/anemone_face_light", {}}}},
        {"white cup",
         CollectableType::tea,
         {"TeaDish.cup", "TeaColor.white"},
         "tea/white/cup",
         {{"Colored0", "tea/cup_white_colored", P::LightGrey()},
          {"Base0", "tea/cup_white_base", {}}}},
        {"blue cup",
         CollectableType::tea,
         {"TeaDish.cup", "TeaColor.blue"},
         "tea/simple/cup",
         {{"Colored0", "tea/cup_simple_colored", P::LightBlue()}}},
        {"white-blue scarf",
         CollectableType::winter,
         {"WinterAttire.scarf", "WinterColorCombos.whiteBlue"},
         "winter/scarf",
         {{"Base", "winter/scarf_base", P::LightGrey()},
          {"Detail", "winter/scarf_detail", P::Blue()}}},
        {"chocolate kiwi slice",
         CollectableType::cake,
         {"CakeShape.slice", "CakeFrosing.chocolate", "CakeFruitFlavor.kiwi"},
         "cake/slice",
         {{"Cake", "cake/slice_chocolate", {}},
          {"Filling", "cake/slice_filling", CakeColors::kiwiGreen()},
          {"Fruit", "cake/fruit_kiwi", {}},
          {"Bottom", "cake/slice_bottom", {}}}},
        {"green marker",
         CollectableType::art,
         {"ArtUtensil.marker", "ArtColor.green"},
         "art/marker",
         {{"Colored", "art/marker_colored", P::Green()},
          {"Base", "art/marker_base", kOpaqueWhite}}},
        {"alien keeps its colours",
         CollectableType::alien,
         {"AlienType.slorp"},
         "alienBase",
         {{"Image", "alien/slorp", kOpaqueWhite}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The reference is checked at once, within the same round, because a later call may write
        // another piece into the same template.
        ViewTemplate& view = factory->GetDisplayObject(*Piece(c.type, c.values));
        EXPECT_EQ(view.Name(), c.templateName);
        ExpectShows(view, c.shown);
    }
}

TEST_F(DisplayFactoryTest, OneTemplateObjectServesEveryPieceOfItsShapeAndCopiesKeepTheirPiece) {
    ViewTemplate& first =
        factory->GetDisplayObject(*Piece(CollectableType::gem, {"GemShape.oval", "GemColor.ruby"}));
    Node& area = Area({200, 200});
    // The copy has to be made before the second request, which repaints the prototype it was
    // copied from.
    CollectableView& rubyCopy = first.Instantiate(area);

    ViewTemplate& second = factory->GetDisplayObject(
        *Piece(CollectableType::gem, {"GemShape.oval", "GemColor.emerald"}));
    // Both requests give the same object, so `first` now shows the emerald as well. The prototype
    // reads green while the copy stays red, which proves that the copy has its own image rather
    // than a link to the prototype.
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(&first.Prototype(), &second.Prototype());
    EXPECT_EQ(second.Prototype().image->GetColor(), C(P::Green()));
    EXPECT_EQ(rubyCopy.image->GetColor(), C(P::Red()));
    EXPECT_EQ(SpriteName(*rubyCopy.image), "gem/oval");
    EXPECT_NE(&rubyCopy, &second.Prototype());

    // Another shape of a set with one view per shape is another template object.
    ViewTemplate& cup =
        factory->GetDisplayObject(*Piece(CollectableType::tea, {"TeaDish.cup", "TeaColor.blue"}));
    ViewTemplate& pot =
        factory->GetDisplayObject(*Piece(CollectableType::tea, {"TeaDish.pot", "TeaColor.blue"}));
    EXPECT_NE(&cup, &pot);
}

// A prototype holds a CollectableView, yet a search through the engine must not come across it;
// otherwise code looking for the pieces in play would pick up a template. The frames give it the
// chance to turn up.
TEST_F(DisplayFactoryTest, PrototypesAreNeitherDrawnNorFound) {
    factory->GetDisplayObject(*Piece(CollectableType::gem, {"GemShape.oval", "GemColor.ruby"}));
    Frames(2);
    EXPECT_EQ(engine.FindFirst<CollectableView>(), nullptr);
}

TEST_F(DisplayFactoryTest, HeightWidthRatioIsOneAndAHalfForArtAndOneOtherwise) {
    for (int i = 0; i < CollectableTypeCount(); ++i) {
        const auto type = static_cast<CollectableType>(i);
        SCOPED_TRACE(std::string(CollectableTypeName(type)));
        // One piece per set is enough, as the expected ratio depends on the set alone.
        const auto piece = AllPieces(type).front();
        EXPECT_FLOAT_EQ(factory->GetHeightWidthRatio(piece.get()),
                        type == CollectableType::art ? 1.5f : 1.0f);
    }
}

// A set's record names the template its pieces are drawn with: a set that borrows the art
// template draws the utensils' art in its own tints, at the art's proportions.
TEST_F(DisplayFactoryTest, ASetThatBorrowsATemplateDrawsItsArtInItsOwnTints) {
    SetRecord borrowed = ArtSet();
    // The first number past the built-in types, so the extra set can't be mistaken for one of
    // them.
    borrowed.type = static_cast<CollectableType>(CollectableTypeCount());
    borrowed.name = "borrowed";
    // Ordinary red art is tinted P::Red(), so a dark teal result can only come from this set's own
    // tints.
    borrowed.tints = {{AttributeValue::Of(ArtColor::red), P::DarkTeal()}};
    // Stays in scope to the end of the test, so the factory and the piece below are both made
    // while the set is registered.
    ScopedExtraSet extra(borrowed);
    DisplayFactory& own = AddDisplayFactory(canvas->AddChild("Borrowed"));
    const SetAttributes attributes(borrowed);
    auto piece = std::make_shared<CollectableState>(attributes);
    for (const AttributeValue& value : Values({"ArtUtensil.glue", "ArtColor.red"}))
        piece->SetValue(value);
    // The sprites are still named after art, the set the template belongs to, and the base layer
    // stays untinted.
    ExpectShows(own.GetDisplayObject(*piece), {{"Colored", "art/glue_colored", P::DarkTeal()},
                                               {"Base", "art/glue_base", kOpaqueWhite}});
    EXPECT_FLOAT_EQ(own.GetHeightWidthRatio(piece.get()), 1.5f);
}

TEST_F(DisplayFactoryTest,
       WithoutDisplayInformationTheRatioIsOneAndLoggedWhileThePictureIsAnError) {
    // A bare component, without the display information that AddDisplayFactory sets up for the
    // factory in the test above.
    DisplayFactory& empty = canvas->AddChild("Empty").AddComponent<DisplayFactory>();
    const auto piece = Piece(CollectableType::gem, {"GemShape.oval", "GemColor.ruby"});
    // Must start before the calls whose messages it counts.
    LogCapture log;
    EXPECT_FLOAT_EQ(empty.GetHeightWidthRatio(piece.get()), 1.0f);
    EXPECT_FLOAT_EQ(empty.GetHeightWidthRatio(nullptr), 1.0f);
    // One error for the set without information and one for the null piece. As 1.0 is also the
    // correct ratio of a square set, the log is the only sign that these answers are fallbacks.
    // The layout can live with a guessed ratio, but there is no picture to fall back on, so
    // GetDisplayObject throws.
    EXPECT_EQ(log.Count(LogLevel::error), 2);
    EXPECT_THROW(empty.GetDisplayObject(*piece), std::out_of_range);
}

TEST_F(DisplayFactoryTest, AValueWithoutARecordIsAnError) {
    // Picks the gems' information by its position in the list. The cast shares ownership with the
    // factory, so the change below reaches the very records the factory reads. If the list were
    // reordered to put a layered set here, the cast would give null and the ASSERT would stop the
    // test.
    auto gems = std::dynamic_pointer_cast<SingleImageDisplayInformation>(factory->displayInfo[1]);
    ASSERT_TRUE(gems);
    // Depends on the oval being the last gem record; were another shape last, the oval would still
    // be found and nothing would be thrown.
    gems->sprites.pop_back();  // the oval's record
    EXPECT_THROW(
        factory->GetDisplayObject(*Piece(CollectableType::gem, {"GemShape.oval", "GemColor.ruby"})),
        std::out_of_range);
}

}  // namespace
}  // namespace twinless::test
