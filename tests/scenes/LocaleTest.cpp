#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/l10n/Localization.h"

namespace twinless {
namespace {

Localization::Table ReadTable(const std::string& language) {
    std::ifstream file(std::string(TWINLESS_SOURCE_DIR) + "/assets/locale/" + language + ".json");
    EXPECT_TRUE(file) << language;
    std::stringstream text;
    text << file.rdbuf();
    return Localization::Parse(text.str());
}

std::set<std::string> Tokens(const std::string& text) {
    std::set<std::string> tokens;
    static const std::regex token(R"(\{\[[^\]]*\]\})");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), token);
         it != std::sregex_iterator(); ++it)
        tokens.insert(it->str());
    return tokens;
}

// A translation holds every text of the game, none left empty, with the same tokens, so that no
// screen falls back to English halfway or loses a number.
TEST(LocaleTest, EveryTranslationHoldsEveryEnglishTextWithItsTokens) {
    Localization::Table english = ReadTable("en");
    ASSERT_FALSE(english.empty());
    // Every table in the folder: a language added later is held to the same rule.
    std::vector<std::string> languages;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(TWINLESS_SOURCE_DIR) + "/assets/locale"))
        if (entry.path().extension() == ".json" && entry.path().stem() != "en")
            languages.push_back(entry.path().stem().string());
    for (const char* expected : {"de", "es", "fr"})
        EXPECT_NE(std::find(languages.begin(), languages.end(), expected), languages.end())
            << expected;
    for (const std::string& language : languages) {
        Localization::Table translated = ReadTable(language);
        for (const auto& [key, text] : english) {
            auto found = translated.find(key);
            if (found == translated.end()) {
                ADD_FAILURE() << language << " lacks " << key;
                continue;
            }
            EXPECT_FALSE(found->second.empty()) << language << " " << key;
            EXPECT_EQ(Tokens(found->second), Tokens(text)) << language << " " << key;
        }
        for (const auto& entry : translated)
            EXPECT_TRUE(english.count(entry.first))
                << language << " has the stray key " << entry.first;
    }
}

}  // namespace
}  // namespace twinless
