/*
 * Checks the document of accessibility settings: its default, reading back, repair, relaxed scores
 * and merging with another copy. Read follows the path of a stored document, first translating the
 * JSON and then calling RecoverIfNeeded, which fills gaps and drops what cannot be used. The
 * platform's wish for reduced motion is static and outlives a test, so a test that switches it on
 * has to switch it off again.
 */
#include "persistence/AccessSettings.h"

#include <gtest/gtest.h>

#include "persistence/JsonTranslator.h"
#include "persistence/ProgressMerge.h"

using namespace twinless;

namespace {
const JsonTranslator translator;

// Translation comes first and may throw; repair only sees documents whose members have the right
// JSON types.
std::shared_ptr<AccessSettings> Read(const std::string& json) {
    auto settings = translator.TranslateToObject<AccessSettings>(json);
    settings->RecoverIfNeeded();
    return settings;
}
}  // namespace

TEST(AccessSettings, TheDefaultIsAllOffWithReducedMotionAsThePlatformPrefers) {
    AccessSettings::SetSystemPrefersReducedMotion(false);
    // Compares the exact text, so the order of members counts, and all eight score lists are
    // written even while empty.
    EXPECT_EQ(translator.TranslateToJson(AccessSettings::_DefaultValue().get()),
              R"({"colorSymbols":false,"relaxedPace":false,"reducedMotion":false,)"
              R"("largerText":false,"language":"","relaxedScores":[{"type":0,"scores":[]},)"
              R"({"type":1,"scores":[]},{"type":2,"scores":[]},{"type":3,"scores":[]},)"
              R"({"type":4,"scores":[]},{"type":5,"scores":[]},{"type":6,"scores":[]},)"
              R"({"type":7,"scores":[]}]})");
    // The preference is taken up when a default is made, so it has to be set before _DefaultValue
    // is called.
    AccessSettings::SetSystemPrefersReducedMotion(true);
    EXPECT_TRUE(AccessSettings::_DefaultValue()->reducedMotion);
    AccessSettings::SetSystemPrefersReducedMotion(false);
    // A stored choice is the player's, whatever the platform says now.
    AccessSettings::SetSystemPrefersReducedMotion(true);
    EXPECT_FALSE(Read(R"({"reducedMotion":false})")->reducedMotion);
    AccessSettings::SetSystemPrefersReducedMotion(false);
}

TEST(AccessSettings, ReadsBackWhatItWritesAndRepairsWhatCannotBe) {
    auto written = AccessSettings::_DefaultValue();
    written->colorSymbols = written->relaxedPace = written->largerText = true;
    written->language = "de";
    written->AddRelaxedScore(CollectableType::art, 9);
    const std::string json = translator.TranslateToJson(written.get());
    // Comparing the texts also shows that RecoverIfNeeded leaves a sound document unchanged.
    EXPECT_EQ(translator.TranslateToJson(Read(json).get()), json);

    struct Case {
        const char* name;
        const char* json;
        std::vector<int32_t> artScores;
        std::string language;
    };
    // Type 3 is art, whose scores are compared below. Type 12 is dropped, and of the two lists for
    // type 3 the first wins, giving 2 and not 7. Of the six scores 1, 9, 3, 8, 2, 7 only the
    // lowest goes and the others keep their places.
    for (const Case& c : std::vector<Case>{
             {"absent members", "{}", {}, ""},
             {"a set that does not exist, and a repeat",
              R"({"relaxedScores":[{"type":12,"scores":[4]},{"type":3,"scores":[2]},)"
              R"({"type":3,"scores":[7]}]})",
              {2},
              ""},
             {"more than five scores keep the best five in their order",
              R"({"relaxedScores":[{"type":3,"scores":[1,9,3,8,2,7]}]})",
              {9, 3, 8, 2, 7},
              ""},
             {"a language name that cannot be one", R"({"language":"../../etc"})", {}, ""},
             {"a language name", R"({"language":"pt-BR"})", {}, "pt-BR"},
         }) {
        SCOPED_TRACE(c.name);
        auto settings = Read(c.json);
        // Every set has its list after repair, even when the JSON was "{}".
        EXPECT_EQ(settings->relaxedScores.size(), 8u);
        EXPECT_EQ(settings->RelaxedScoresFor(CollectableType::art), c.artScores);
        EXPECT_EQ(settings->language, c.language);
    }
    // A wrong JSON type is not repaired: a number in place of a boolean already fails in the
    // translator.
    EXPECT_THROW(translator.TranslateToObject<AccessSettings>(R"({"relaxedPace":1})"),
                 JsonTranslationFailure);
}

TEST(AccessSettings, RelaxedScoresFollowTheBestFiveRuleAndMergeLikeThem) {
    auto mine = AccessSettings::_DefaultValue();
    // The second 3 cannot raise the best five, and the 6 then pushes the remaining 3 out, which
    // leaves 8, 5, 9, 4, 6 in order of arrival.
    for (int score : {3, 8, 5, 9, 4, 3, 6}) mine->AddRelaxedScore(CollectableType::gem, score);
    EXPECT_EQ(mine->RelaxedScoresFor(CollectableType::gem), (std::vector<int32_t>{8, 5, 9, 4, 6}));

    auto theirs = AccessSettings::_DefaultValue();
    theirs->AddRelaxedScore(CollectableType::gem, 12);
    theirs->AddRelaxedScore(CollectableType::tea, 2);
    theirs->colorSymbols = true;
    // Scores merge under the same rule, so 12 pushes out the 4, and the tea score is taken over.
    // The last argument decides only whose choices, such as colorSymbols, win.
    MergeProgress(*mine, *theirs, true);
    EXPECT_EQ(mine->RelaxedScoresFor(CollectableType::gem), (std::vector<int32_t>{8, 5, 9, 6, 12}));
    EXPECT_EQ(mine->RelaxedScoresFor(CollectableType::tea), (std::vector<int32_t>{2}));
    EXPECT_FALSE(mine->colorSymbols) << "the device's own choice stays";
    MergeProgress(*mine, *theirs, false);
    EXPECT_TRUE(mine->colorSymbols) << "a device without a copy of its own takes the server's";
}
