/*
 * Tests the text tables and the choice of language. Localization reads one JSON table per
 * language, joins nested keys, falls back to English and then to the key, and fills in tokens;
 * TextOptions picks the language on top of it and calls subscribers. The fixture writes small
 * tables before each test, and a test that needs others changes them before loading. The last test
 * works on the process's real environment variables and restores them.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/l10n/Localization.h"
#include "platform/l10n/TextOptions.h"

namespace twinless {
namespace {

class LocalizationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Some tests provoke warnings and errors on purpose; TearDown turns the echo on again.
        Log::SetEcho(false);
        // The process id keeps test processes running side by side apart. Tests within one process
        // share the folder, so TearDown must empty it.
        dir = std::filesystem::temp_directory_path() /
              ("twinless-locale-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        Write(
            "en.json",
            R"({"UI": {"Proceed": "Proceed", "Cancel": "Cancel"}, "Score": "Score {[n]} of {[max]}"})");
        // A flat key with '/' names the same text as the nested form in en.json.
        Write("de.json", R"({"UI/Proceed": "Weiter"})");
        // Cut off in mid-object, so it cannot be parsed.
        Write("xx.json", R"({"broken": )");
    }
    void TearDown() override {
        std::filesystem::remove_all(dir);
        Log::SetEcho(true);
    }
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(dir / name) << text;
    }

    std::filesystem::path dir;
    Localization texts;
};

TEST_F(LocalizationTest, LanguageFirstThenEnglishThenTheKeyEachRememberedAsMissing) {
    LogCapture log;
    EXPECT_TRUE(texts.Load(dir.string(), "de"));
    EXPECT_EQ(texts.Get("UI/Proceed"), "Weiter");
    EXPECT_EQ(texts.Get("UI/Cancel"), "Cancel");  // nested English keys join with '/'
    EXPECT_EQ(texts.Get("No/Such"), "No/Such");
    EXPECT_EQ(texts.Get("No/Such"), "No/Such");
    // One warning per key: the English shown for a German screen is a missing translation too.
    EXPECT_EQ(log.Count(LogLevel::warning), 2);
    EXPECT_TRUE(log.Contains("No de text for key \"UI/Cancel\""));
    EXPECT_TRUE(log.Contains("Missing text for key \"No/Such\""));
    using Missing = std::set<std::pair<std::string, std::string>>;
    // Both are listed under de, the language asked for, even where English had the text; the
    // repeated lookup of No/Such adds nothing.
    EXPECT_EQ(texts.Missing(), (Missing{{"de", "UI/Cancel"}, {"de", "No/Such"}}));
}

TEST_F(LocalizationTest, MissingOrBrokenTablesFallBackToEnglish) {
    LogCapture log;
    EXPECT_FALSE(texts.Load(dir.string(), "fr"));
    EXPECT_EQ(texts.Get("UI/Proceed"), "Proceed");
    EXPECT_FALSE(texts.Load(dir.string(), "xx"));
    // Only the broken xx table counts as an error; the absent fr table does not.
    EXPECT_EQ(log.Count(LogLevel::error), 1);
    EXPECT_EQ(texts.Get("UI/Proceed"), "Proceed");
    // A value that is a number is refused, and so is a table that is not an object at its top
    // level.
    EXPECT_THROW(Localization::Parse(R"({"a": 3})"), std::runtime_error);
    EXPECT_THROW(Localization::Parse("[1]"), std::runtime_error);
}

TEST_F(LocalizationTest, TokensAreReplacedCallValuesFirstUnknownOnesKept) {
    texts.Load(dir.string(), "en");
    texts.SetToken("max", "10");
    texts.SetToken("n", "global");
    // The call's n, 3, wins over the token n set below it, while max is not given in the call and
    // comes from SetToken.
    EXPECT_EQ(texts.Get("Score", {{"n", "3"}}), "Score 3 of 10");
    EXPECT_EQ(texts.Get("Score"), "Score global of 10");
    texts.SetTable("en", {{"Odd", "a {[missing]} b {[ unclosed"}});
    // A token nobody has set and one that is never closed both stay in the text as written.
    EXPECT_EQ(texts.Get("Odd"), "a {[missing]} b {[ unclosed");
}

TEST_F(LocalizationTest, LoadAllReadsEveryTableAndNamesEachLanguage) {
    Write("de.json", R"({"Language": {"Name": "Deutsch"}, "UI": {"Proceed": "Weiter"}})");
    // LoadAll goes through the folder, so the broken table has to be gone first.
    std::filesystem::remove(dir / "xx.json");
    texts.LoadAll(dir.string(), "en");
    EXPECT_EQ(texts.Languages(), (std::vector<std::string>{"de", "en"}));
    EXPECT_EQ(texts.NameOf("de"), "Deutsch");
    EXPECT_EQ(texts.NameOf("en"), "en");  // a table without a name reads as its code
    // No further Load is needed: LoadAll has already read the German table.
    texts.SetLanguage("de");
    EXPECT_EQ(texts.Get("UI/Proceed"), "Weiter");
}

// The options follow the chosen language when the game has it, else the system's first one it
// has, else English; every change reaches the subscribers once the texts have switched.
TEST_F(LocalizationTest, TextOptionsResolveTheLanguageAndTellEveryChange) {
    Write("de.json", R"({"UI": {"Proceed": "Weiter"}})");
    Write("fr.json", R"({"UI": {"Proceed": "Continuer"}})");
    std::filesystem::remove(dir / "xx.json");
    texts.LoadAll(dir.string(), "en");
    LogCapture log;
    TextOptions options(texts, {"pt", "fr", "de"});
    // There is no pt table, so the next system language, fr, is taken; de is also there but comes
    // later in the list.
    EXPECT_EQ(options.Language(), "fr");
    EXPECT_EQ(texts.Get("UI/Proceed"), "Continuer");
    std::vector<std::string> seen;
    // Records the text rather than the mere call, which shows the language in force when the
    // subscriber ran.
    options.Subscribe([&] { seen.push_back(texts.Get("UI/Proceed")); });
    struct Case {
        TextOptions::Choice choice;
        const char* language;
    };
    // The second choice changes only the text size, yet counts as a change. "xx" has no table and
    // falls back to the system's fr; "" asks for the system's language. Going from one to the
    // other keeps fr but is a new choice, hence "Continuer" twice below.
    for (const Case& c :
         {Case{{"de", false}, "de"}, Case{{"de", true}, "de"}, Case{{"xx", true}, "fr"},
          Case{{"", false}, "fr"}, Case{{"en", false}, "en"}}) {
        options.Choose(c.choice);
        EXPECT_EQ(options.Language(), c.language) << c.choice.language;
        EXPECT_EQ(options.LargerText(), c.choice.largerText) << c.choice.language;
    }
    options.Choose({"en", false});  // no change, no call
    EXPECT_EQ(seen,
              (std::vector<std::string>{"Weiter", "Weiter", "Continuer", "Continuer", "Proceed"}));
    // The empty choice for the system's language comes first, then the codes in order.
    EXPECT_EQ(options.LanguageChoices(), (std::vector<std::string>{"", "de", "en", "fr"}));
    EXPECT_EQ(TextOptions(texts, {"pt"}).Language(), "en");
}

TEST(SystemLanguageTest, LanguageListFirstThenTheFirstLocaleVariableSet) {
    const char* names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    // Copies, since setenv may invalidate what getenv returned. nullopt marks a variable that was
    // unset, as opposed to set but empty.
    std::vector<std::optional<std::string>> saved;
    for (const char* name : names) {
        const char* value = std::getenv(name);
        saved.push_back(value ? std::optional<std::string>(value) : std::nullopt);
    }
    struct Case {
        const char* values[4];  // LANGUAGE, LC_ALL, LC_MESSAGES, LANG; null: unset
        std::vector<std::string> languages;
    };
    // An empty LC_ALL is passed over, so LC_MESSAGES decides. In "es:de_AT:es_MX" the regions are
    // cut off and the second es is dropped, then LANG adds fr. "C" and "POSIX" name no language.
    const Case cases[] = {
        {{nullptr, nullptr, nullptr, "de_DE.UTF-8"}, {"de"}},
        {{nullptr, nullptr, nullptr, "C"}, {}},
        {{nullptr, nullptr, nullptr, ""}, {}},
        {{nullptr, nullptr, nullptr, "pt_BR"}, {"pt"}},
        {{nullptr, nullptr, nullptr, "FR"}, {"fr"}},
        {{nullptr, nullptr, nullptr, "es@euro"}, {"es"}},
        {{nullptr, "fr_FR.UTF-8", "de_DE", "en_GB"}, {"fr"}},
        {{nullptr, "", "de_DE", "en_GB"}, {"de"}},
        {{"es:de_AT:es_MX", nullptr, nullptr, "fr_FR"}, {"es", "de", "fr"}},
        {{"", "POSIX", nullptr, nullptr}, {}},
    };
    for (const Case& c : cases) {
        // All four are set or unset for every case, so nothing is left over from the case before
        // or from the machine.
        for (int i = 0; i < 4; ++i) {
            if (c.values[i])
                ::setenv(names[i], c.values[i], 1);
            else
                ::unsetenv(names[i]);
        }
        EXPECT_EQ(Localization::SystemLanguages(), c.languages)
            << (c.values[0] ? c.values[0] : "-") << " " << (c.values[3] ? c.values[3] : "-");
    }
    // The checks above are EXPECTs, which do not leave the test, so this restoring runs even after
    // a failed case.
    for (int i = 0; i < 4; ++i) {
        if (saved[size_t(i)])
            ::setenv(names[i], saved[size_t(i)]->c_str(), 1);
        else
            ::unsetenv(names[i]);
    }
}

}  // namespace
}  // namespace twinless
