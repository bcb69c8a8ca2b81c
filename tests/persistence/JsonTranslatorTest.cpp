/*
 * Pins down the JSON text of the saved documents and the way it is read back. Writing is compared
 * character by character, since the text ends up in players' files. Reading is lenient about
 * unknown and absent members but strict about types and ranges, and reports each refusal as a
 * JsonTranslationFailure whose message names the spot. The tests share one const translator, and
 * the strict mode that demands a member of the document's own has a test to itself.
 */
#include "persistence/JsonTranslator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/AttributeList.h"
#include "persistence/CollectionData.h"
#include "persistence/GameData.h"
#include "persistence/PlayerSettings.h"
#include "persistence/UnlockData.h"

using namespace twinless;

namespace {
const JsonTranslator translator;

// Passes the raw pointer on only for the call; the caller keeps ownership.
template <class T>
std::string Json(const std::shared_ptr<T>& document) {
    return translator.TranslateToJson(document.get());
}
}  // namespace

TEST(JsonTranslator, DefaultsAreCompactWithMembersInFieldOrder) {
    EXPECT_EQ(Json(UnlockData::_DefaultValue()), R"({"unlockedTypes":[0],"purchasePoints":0})");
    EXPECT_EQ(Json(PlayerSettings::_DefaultValue()), R"({"soundVolume":0.3,"musicVolume":0.8})");
    EXPECT_EQ(Json(CollectionData::_DefaultValue()), R"({"collectedCollectables":[]})");
    // Adjacent raw strings join into one text without spaces. The default lists four tutorials and
    // an empty score list for each of the types 0 to 7.
    EXPECT_EQ(
        Json(GameData::_DefaultValue()),
        R"({"seenTutorials":[{"seen":false,"tutorialType":0},{"seen":false,"tutorialType":1},)"
        R"({"seen":false,"tutorialType":2},{"seen":false,"tutorialType":3}],"selectedType":0,)"
        R"("scores":[{"type":0,"scores":[]},{"type":1,"scores":[]},{"type":2,"scores":[]},)"
        R"({"type":3,"scores":[]},{"type":4,"scores":[]},{"type":5,"scores":[]},{"type":6,"scores":[]},)"
        R"({"type":7,"scores":[]}]})");
}

TEST(JsonTranslator, CollectedPieceIsStoredByEnumerationAndValueNames) {
    AttributeList registry;
    auto gem = std::make_shared<CollectableState>(
        registry.GetAttributesForCollectable(CollectableType::gem));
    auto collection = CollectionData::_DefaultValue();
    ASSERT_TRUE(collection->AddNewCollectable(gem.get()));
    // The collectable type is stored as a number and the attributes by name, so renumbering the
    // one or renaming the other changes what files hold.
    EXPECT_EQ(Json(collection),
              R"({"collectedCollectables":[{"collectableType":1,"collectionElements":)"
              R"([{"type":"GemShape","value":"dimond"},{"type":"GemColor","value":"ruby"}]}]})");
    auto read = translator.TranslateToObject<CollectionData>(Json(collection));
    // The piece read back must count as the same one; otherwise it could be collected a second
    // time after a restart.
    EXPECT_FALSE(read->IsNewCollectable(gem.get()));
}

TEST(JsonTranslator, VolumesAreWrittenInTheirShortestFormAndReadBackExactly) {
    // Takes in the ends of the float range, the largest finite value and the smallest denormal,
    // and fractions such as 0.1 that have no exact binary form.
    const float volumes[] = {
        0.0f,        0.3f,         0.5f,  1.0f,          0.1f,
        0.7f,        0.123456789f, 1e-7f, 3.4028235e38f, std::numeric_limits<float>::denorm_min(),
        0.33333334f, 2.0f / 3.0f};
    for (float volume : volumes) {
        auto settings = std::make_shared<PlayerSettings>(volume, volume);
        std::string json = Json(settings);
        auto read = translator.TranslateToObject<PlayerSettings>(json);
        // Compared with plain equality on purpose: the short text has to give back the very same
        // float, not a neighbour.
        EXPECT_EQ(read->soundVolume, volume) << json;
        EXPECT_EQ(read->musicVolume, volume) << json;
        // The names and punctuation take 31 characters, so the limit of 62 leaves 31 for both
        // numbers. Written as a double, 0.1f would be 0.10000000149011612, 19 characters; twice
        // that makes 69 and fails.
        EXPECT_LE(json.size(), 2 * 16 + 30u) << json;  // no 17-digit double expansions
    }
    EXPECT_EQ(Json(std::make_shared<PlayerSettings>(0.7f, 0.1f)),
              R"({"soundVolume":0.7,"musicVolume":0.1})");
}

TEST(JsonTranslator, NonFiniteVolumeIsWrittenAsNullAndReadAsNaN) {
    auto settings = std::make_shared<PlayerSettings>(std::numeric_limits<float>::quiet_NaN(), 0.5f);
    std::string json = Json(settings);
    // JSON has no way to write NaN, so null takes its place, and null reads back as NaN. The check
    // uses isnan because NaN equals nothing, itself included.
    EXPECT_EQ(json, R"({"soundVolume":null,"musicVolume":0.5})");
    EXPECT_TRUE(std::isnan(translator.TranslateToObject<PlayerSettings>(json)->soundVolume));
    // A number beyond the float range reads as infinity rather than as an undefined conversion.
    EXPECT_TRUE(std::isinf(
        translator.TranslateToObject<PlayerSettings>(R"({"soundVolume":1e300})")->soundVolume));
}

TEST(JsonTranslator, ReadingMatchesByNameIgnoresUnknownAndGivesEmptyListsForAbsent) {
    // Members come in another order than they are written, with unknown ones at both levels. The
    // scores 4 and 2 keep their order.
    auto game = translator.TranslateToObject<GameData>(
        R"({"extra":{"deep":[1,2]},"scores":[{"scores":[4,2],"type":3,"x":1}],"selectedType":2})");
    EXPECT_EQ(game->selectedType, CollectableType::flower);
    // An absent list reads as empty and not as the default, which would hold four tutorials.
    EXPECT_TRUE(game->seenTutorials.empty());
    ASSERT_EQ(game->scores.size(), 1u);
    EXPECT_EQ(game->scores[0].type, CollectableType::art);
    EXPECT_EQ(game->scores[0].scores, (std::vector<int32_t>{4, 2}));

    auto unlocks = translator.TranslateToObject<UnlockData>(R"({"purchasePoints":12})");
    EXPECT_TRUE(unlocks->unlockedTypes.empty());
    EXPECT_EQ(unlocks->purchasePoints, 12);
    EXPECT_TRUE(translator.TranslateToObject<CollectionData>("{}")->collectedCollectables.empty());
    // A volume left out keeps its default rather than silencing the game.
    const auto defaults = PlayerSettings::_DefaultValue();
    auto settings = translator.TranslateToObject<PlayerSettings>(R"({"musicVolume":0.25})");
    EXPECT_EQ(settings->soundVolume, defaults->soundVolume);
    EXPECT_EQ(settings->musicVolume, 0.25f);
    settings = translator.TranslateToObject<PlayerSettings>("{}");
    EXPECT_EQ(settings->musicVolume, defaults->musicVolume);
}

TEST(JsonTranslator, TextThatIsNoDocumentOfTheKindFails) {
    // `reason` is a part of the expected message. Entries that begin with GameData also check that
    // the path to the bad value is given, down to the index of the object in its array.
    struct Case {
        const char* json;
        const char* reason;
    };
    // The number cases are ones a careless conversion would let through: 2.5 would be cut to 2,
    // 4294967296 is 2^32 and would wrap to 0, and -2147483649 lies one below the smallest 32-bit
    // integer.
    const Case cases[] = {
        {"", "parse error"},
        {"{\"selectedType\":", "parse error"},
        {"[1,2]", "GameData is not a JSON object"},
        {"{\"selectedType\":\"gem\"}", "GameData.selectedType is not a 32-bit integer"},
        {"{\"selectedType\":2.5}", "is not a 32-bit integer"},
        {"{\"selectedType\":4294967296}", "is not a 32-bit integer"},
        {"{\"selectedType\":-2147483649}", "is not a 32-bit integer"},
        {"{\"scores\":{}}", "GameData.scores is not an array"},
        {"{\"scores\":[7]}", "GameData.scores[0] is not a JSON object"},
        {"{\"scores\":[{\"type\":1,\"scores\":[1,\"x\"]}]}",
         "GameData.scores[0].scores is not a 32-bit integer"},
        {"{\"seenTutorials\":[{\"seen\":1}]}",
         "GameData.seenTutorials[0].seen is not true or false"},
    };
    for (const auto& c : cases) {
        try {
            translator.TranslateToObject<GameData>(c.json);
            // Reached only if nothing was thrown. ADD_FAILURE does not leave the test, so the
            // remaining cases still run.
            ADD_FAILURE() << c.json << ": accepted";
        } catch (const JsonTranslationFailure& failure) {
            EXPECT_NE(std::string(failure.what()).find(c.reason), std::string::npos)
                << c.json << ": " << failure.what();
        }
    }
    // An attribute's type is stored as a name, so a number in its place is refused.
    EXPECT_THROW(translator.TranslateToObject<CollectionData>(
                     R"({"collectedCollectables":[{"collectionElements":[{"type":3}]}]})"),
                 JsonTranslationFailure);
    EXPECT_THROW(translator.TranslateToObject<PlayerSettings>(R"({"soundVolume":"loud"})"),
                 JsonTranslationFailure);
}

// A text from a server must name a member of the document asked for: an empty object, a status
// reply and another document's text are no such document, though each reads as an empty one.
TEST(JsonTranslator, ATextFromElsewhereMustHoldAMemberOfItsDocument) {
    constexpr auto strict = JsonTranslator::Members::atLeastOneOwn;
    const std::string unlocks = Json(UnlockData::_DefaultValue());
    for (const std::string& text :
         {std::string("{}"), std::string(R"({"status":"ok"})"), Json(GameData::_DefaultValue())}) {
        // The same text passes without the strict mode, which shows that the refusal below comes
        // from that mode alone.
        EXPECT_NO_THROW(translator.TranslateToObject<UnlockData>(text)) << text;
        try {
            translator.TranslateToObject<UnlockData>(text, strict);
            ADD_FAILURE() << text << ": accepted";
        } catch (const JsonTranslationFailure& failure) {
            // The whole message is compared: it names the document by its path name, "unlocked",
            // and lists the members that were looked for.
            EXPECT_STREQ(failure.what(),
                         "the text is no unlocked document: it holds none of its members "
                         "(unlockedTypes, purchasePoints)");
        }
    }
    EXPECT_EQ(translator.TranslateToObject<UnlockData>(R"({"purchasePoints":3,"later":1})", strict)
                  ->purchasePoints,
              3)
        << "one member is enough; members it does not know are still ignored";
    EXPECT_THROW(translator.TranslateToObject<PlayerSettings>(unlocks, strict),
                 JsonTranslationFailure);
}

TEST(JsonTranslator, NoTextAndNoObjectFailWithTheirMessages) {
    try {
        // No text at all is told apart from an empty text, which is a parse error in the cases
        // above.
        translator.TranslateToObject<UnlockData>(std::nullopt);
        ADD_FAILURE();
    } catch (const JsonTranslationFailure& failure) {
        EXPECT_STREQ(failure.what(), "Json string attemping to translate into an object is null");
    }
    try {
        // The translator throws here; the file back end catches this failure on a save and logs
        // its message.
        translator.TranslateToJson(nullptr);
        ADD_FAILURE();
    } catch (const JsonTranslationFailure& failure) {
        EXPECT_STREQ(failure.what(), "Object attemping to translate into Json string is null");
    }
}
