/*
 * Checks the tables that tie attribute values to sprite names, and that the named art is really in
 * the source tree. Sets drawn from a single image are walked through the registry, while the sets
 * with layered views are checked one enumeration at a time through ExpectOneRecordPerMember.
 * Adding a member to an enumeration without its record or its SVG files therefore fails here,
 * before anything is drawn. The remaining tests pin the naming scheme, the shared sprites, the
 * error for a missing record and the canvas sizes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "presentation/DisplayContent.h"
#include "sets/BuiltInSets.h"
#include "sets/SetRegistry.h"

using namespace twinless;

namespace {

// Built from the source directory given at compile time, so the tests don't depend on the working
// directory. Sprite names carry their folder: "gem/dimond" is looked up as gem/dimond.svg under
// this path.
const std::filesystem::path kSprites =
    std::filesystem::path(TWINLESS_SOURCE_DIR) / "assets" / "sprites";

// Every member of T has exactly one record, and `sprites` of that record name existing art.
template <class T, class Record, class Sprites>
void ExpectOneRecordPerMember(const std::vector<Record>& records, Sprites sprites) {
    // The size check catches surplus records and the count below catches missing or repeated ones.
    // A failed ASSERT only leaves this helper, so the calling test goes on to its next table.
    ASSERT_EQ(static_cast<int>(records.size()), MemberCount(EnumerationOf<T>::value));
    for (int i = 0; i < MemberCount(EnumerationOf<T>::value); ++i) {
        // Relies on the members being numbered from 0 without gaps.
        const T member = static_cast<T>(i);
        SCOPED_TRACE(QualifiedName(AttributeValue::Of(member)));
        int found = 0;
        // Each comparison adds 0 or 1, so a duplicate shows as 2 where FindRecord alone would not
        // reveal it.
        for (const Record& record : records) found += record.key == member;
        EXPECT_EQ(found, 1);
        for (const std::string& sprite : sprites(FindRecord(records, member))) {
            EXPECT_TRUE(std::filesystem::exists(kSprites / (sprite + ".svg"))) << sprite;
        }
    }
}

// Fits records with a single sprite to the list of names that ExpectOneRecordPerMember expects.
template <class Record>
std::vector<std::string> Sprite(const Record& record) {
    return {record.sprite};
}

}  // namespace

TEST(DisplayContent, EverySetHasARecordForEveryValueAndItsArtExists) {
    for (const SetRecord* set : AllSets()) {
        // Sets with layered views have no single sprite per shape; their tables are checked by
        // type further down.
        if (set->templates != PieceTemplates::singleImage) continue;
        SCOPED_TRACE(set->name);
        // The first attribute of a set is the one its images are chosen by.
        const Enumeration shape = set->attributes.front().Descriptor;
        const auto sprites = SingleImageContent(*set).sprites;
        ASSERT_EQ(static_cast<int>(sprites.size()), MemberCount(shape));
        for (int i = 0; i < MemberCount(shape); ++i) {
            // The enumeration is only known at run time here, so values are made from its
            // descriptor and an index. As the sizes match and FindRecord throws when a record is
            // missing, finding all of them also rules out duplicates.
            const auto& record = FindRecord(sprites, AttributeValue{shape, i});
            EXPECT_TRUE(std::filesystem::exists(kSprites / (record.sprite + ".svg")))
                << record.sprite;
        }
    }
    ExpectOneRecordPerMember<CakeFruitFlavor>(CakeContent().fruitSprites,
                                              Sprite<SpriteRecord<CakeFruitFlavor>>);
    ExpectOneRecordPerMember<FlowerShape>(FlowerContent().flowerViews, [](const auto& r) {
        return std::vector<std::string>{r.view.manyPetals, r.view.fewPetals, r.view.darkFace,
                                        r.view.lightFace};
    });
    ExpectOneRecordPerMember<ArtUtensil>(ArtContent().artViewData, [](const auto& r) {
        return std::vector<std::string>{r.view.coloredImage, r.view.baseImage};
    });
    ExpectOneRecordPerMember<WinterAttire>(
        WinterWearContent().winterWearViewData, [](const auto& r) {
            return std::vector<std::string>{r.view.baseImage, r.view.detailImage};
        });
    ExpectOneRecordPerMember<CakeShape>(CakeContent().cakeViews, [](const auto& r) {
        return std::vector<std::string>{r.view.cakeBottom, r.view.vanillaFrosting,
                                        r.view.chocolateFrosting, r.view.fillingImage};
    });
    // A tea dish can have several coloured and base layers, so both lists are joined before the
    // files are checked.
    const auto teaSprites = [](const auto& r) {
        std::vector<std::string> all = r.view.coloredImage;
        all.insert(all.end(), r.view.baseImages.begin(), r.view.baseImages.end());
        return all;
    };
    // Any dish can be served in either style, so both tables must cover all of TeaDish.
    ExpectOneRecordPerMember<TeaDish>(TeaSetContent().whiteDishes, teaSprites);
    ExpectOneRecordPerMember<TeaDish>(TeaSetContent().simpleDishes, teaSprites);
}

// Names follow set/member plus a suffix for the layer, with the member spelled exactly as in the
// enumeration, as in "dimond". Renaming a member therefore means renaming its files.
TEST(DisplayContent, SpritesAreNamedBySetAndMember) {
    EXPECT_EQ(FindRecord(SingleImageContent(GemSet()).sprites, AttributeValue::Of(GemShape::dimond))
                  .sprite,
              "gem/dimond");
    EXPECT_EQ(FindRecord(FlowerContent().flowerViews, FlowerShape::bigDaisy).view.manyPetals,
              "flower/bigDaisy_petals_many");
    EXPECT_EQ(FindRecord(TeaSetContent().whiteDishes, TeaDish::cup).view.coloredImage,
              std::vector<std::string>{"tea/cup_white_colored"});
    EXPECT_EQ(FindRecord(CakeContent().fruitSprites, CakeFruitFlavor::kiwi).sprite,
              "cake/fruit_kiwi");
}

TEST(DisplayContent, SharedArtExistsForEverySet) {
    EXPECT_TRUE(std::filesystem::exists(kSprites / (std::string(kHighlightSprite) + ".svg")));
    EXPECT_TRUE(std::filesystem::exists(kSprites / (std::string(kNewLabelSprite) + ".svg")));
    for (int type = 0; type < CollectableTypeCount(); ++type) {
        const std::string icon = SetIconSprite(static_cast<CollectableType>(type));
        EXPECT_TRUE(std::filesystem::exists(kSprites / (icon + ".svg"))) << icon;
    }
}

// No gem record has the index 7; the lookup throws instead of handing back some other record.
TEST(DisplayContent, AValueWithoutARecordIsReportedToTheCaller) {
    EXPECT_THROW(
        FindRecord(SingleImageContent(GemSet()).sprites, AttributeValue{Enumeration::GemShape, 7}),
        std::out_of_range);
}

TEST(DisplayContent, ArtIsHalfAgainAsTallAsWideAndEveryOtherSetSquare) {
    for (int type = 0; type < CollectableTypeCount(); ++type) {
        const SpriteCanvas canvas = CanvasFor(static_cast<CollectableType>(type));
        const bool art = static_cast<CollectableType>(type) == CollectableType::art;
        EXPECT_EQ(canvas.width, 256);
        // 384 / 256 = 1.5, the height-to-width ratio that DisplayFactoryTest expects for art.
        EXPECT_EQ(canvas.height, art ? 384 : 256);
    }
}
