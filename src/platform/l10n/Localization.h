#pragma once
// Localization: the texts of the game by key, from the tables assets/locale/<language>.json.
// A table is a JSON object of key -> text; nested objects join their keys with '/'
// ({"UI": {"Proceed": "Go"}} holds "UI/Proceed"). Lookup takes the current language's table,
// then the English one; a key missing from both reads as the key itself. Either way the key is
// remembered as missing and one warning per language and key is written. Texts may hold tokens
// "{[NAME]}", replaced by the values given to SetToken or to the lookup itself (the lookup's own
// values win); unknown tokens stay as written. Each table names its language in its own words
// under "Language/Name".
//
// The game reads texts through its engine's services (Texts); the app loads them at start-up.
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace twinless {

class Engine;

class Localization {
  public:
    using Table = std::map<std::string, std::string>;
    using Tokens = std::map<std::string, std::string>;

    // The system's languages, most wanted first: the entries of LANGUAGE ("de:fr"), then the
    // first of LC_ALL, LC_MESSAGES and LANG that is set, each cut to its language part
    // ("de_DE.UTF-8" -> "de"); "C" and "POSIX" are skipped. On the page LANG is the browser's
    // first language. Empty when nothing is set.
    static std::vector<std::string> SystemLanguages();

    // Loads <directory>/<language>.json and <directory>/en.json. A missing or unreadable table is
    // logged and left empty; returns whether the language's own table was read.
    bool Load(const std::string& directory, const std::string& language);
    // Loads every table of the directory, so that the language can change at once later.
    void LoadAll(const std::string& directory, const std::string& language);
    void SetTable(const std::string& language, Table table);
    void SetLanguage(const std::string& language) { currentLanguage = language; }
    const std::string& Language() const { return currentLanguage; }
    // The languages with a table, in the order of their codes.
    std::vector<std::string> Languages() const;
    // The language's name in its own words ("Deutsch"), or its code when its table has none.
    std::string NameOf(const std::string& language) const;
    // The keys looked up that the language in use had no text for, since the last Clear.
    const std::set<std::pair<std::string, std::string>>& Missing() const { return missing; }
    void Clear();

    bool Has(const std::string& key) const;
    std::string Get(const std::string& key) const;
    std::string Get(const std::string& key, const Tokens& tokens) const;
    void SetToken(const std::string& name, std::string value) {
        globalTokens[name] = std::move(value);
    }

    // Reads a table from JSON text; throws std::runtime_error on bad text.
    static Table Parse(const std::string& json);

  private:
    std::string Replace(const std::string& text, const Tokens& tokens) const;

    std::map<std::string, Table> tables;
    std::string currentLanguage = "en";
    Tokens globalTokens;
    // (language, key) pairs.
    mutable std::set<std::pair<std::string, std::string>> missing;
};

// The engine's texts: the tables the app loaded, or empty ones made on first use (every key
// reads as itself).
Localization& Texts(Engine& engine);

}  // namespace twinless
