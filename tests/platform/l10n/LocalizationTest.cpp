#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/core/Log.h"
#include "platform/l10n/Localization.h"

namespace twinless {
namespace {

class LocalizationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::SetEcho(false);
        dir = std::filesystem::temp_directory_path() /
              ("twinless-locale-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        Write(
            "en.json",
            R"({"UI": {"Proceed": "Proceed", "Cancel": "Cancel"}, "Score": "Score {[n]} of {[max]}"})");
        Write("de.json", R"({"UI/Proceed": "Weiter"})");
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

TEST_F(LocalizationTest, LanguageFirstThenEnglishThenTheKeyWithOneWarning) {
    LogCapture log;
    EXPECT_TRUE(texts.Load(dir.string(), "de"));
    EXPECT_EQ(texts.Get("UI/Proceed"), "Weiter");
    EXPECT_EQ(texts.Get("UI/Cancel"), "Cancel");  // nested English keys join with '/'
    EXPECT_EQ(texts.Get("No/Such"), "No/Such");
    EXPECT_EQ(texts.Get("No/Such"), "No/Such");
    EXPECT_EQ(log.Count(LogLevel::warning), 1);
    EXPECT_TRUE(log.Contains("Missing text for key \"No/Such\""));
}

TEST_F(LocalizationTest, MissingOrBrokenTablesFallBackToEnglish) {
    LogCapture log;
    EXPECT_FALSE(texts.Load(dir.string(), "fr"));
    EXPECT_EQ(texts.Get("UI/Proceed"), "Proceed");
    EXPECT_FALSE(texts.Load(dir.string(), "xx"));
    EXPECT_EQ(log.Count(LogLevel::error), 1);
    EXPECT_EQ(texts.Get("UI/Proceed"), "Proceed");
    EXPECT_THROW(Localization::Parse(R"({"a": 3})"), std::runtime_error);
    EXPECT_THROW(Localization::Parse("[1]"), std::runtime_error);
}

TEST_F(LocalizationTest, TokensAreReplacedCallValuesFirstUnknownOnesKept) {
    texts.Load(dir.string(), "en");
    texts.SetToken("max", "10");
    texts.SetToken("n", "global");
    EXPECT_EQ(texts.Get("Score", {{"n", "3"}}), "Score 3 of 10");
    EXPECT_EQ(texts.Get("Score"), "Score global of 10");
    texts.SetTable("en", {{"Odd", "a {[missing]} b {[ unclosed"}});
    EXPECT_EQ(texts.Get("Odd"), "a {[missing]} b {[ unclosed");
}

TEST(SystemLanguageTest, ReadsTheLanguagePartOfLang) {
    const char* saved = std::getenv("LANG");
    std::string keep = saved ? saved : "";
    struct Case {
        const char* lang;
        const char* language;
    };
    for (Case c : {Case{"de_DE.UTF-8", "de"}, Case{"C", "en"}, Case{"", "en"}, Case{"pt_BR", "pt"},
                   Case{"FR", "fr"}}) {
        ::setenv("LANG", c.lang, 1);
        EXPECT_EQ(Localization::SystemLanguage(), c.language) << c.lang;
    }
    if (saved)
        ::setenv("LANG", keep.c_str(), 1);
    else
        ::unsetenv("LANG");
}

}  // namespace
}  // namespace twinless
