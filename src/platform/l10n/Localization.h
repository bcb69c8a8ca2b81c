#pragma once
// Localization: the texts of the game by key, from the tables assets/locale/<language>.json.
// A table is a JSON object of key -> text; nested objects join their keys with '/'
// ({"UI": {"Proceed": "Go"}} holds "UI/Proceed"). Lookup takes the current language's table,
// then the English one; a key missing from both reads as the key itself and writes one warning
// per key. Texts may hold tokens "{[NAME]}", replaced by the values given to SetToken or to the
// lookup itself (the lookup's own values win); unknown tokens stay as written.
//
// The game reads texts through its engine's services (Texts); the app loads them at start-up.
#include <map>
#include <set>
#include <string>

namespace twinless {

class Engine;

class Localization {
  public:
    using Table = std::map<std::string, std::string>;
    using Tokens = std::map<std::string, std::string>;

    // The language of the system: LANG's language part ("de_DE.UTF-8" -> "de"), "en" when unset,
    // "C" or "POSIX".
    static std::string SystemLanguage();

    // Loads <directory>/<language>.json and <directory>/en.json. A missing or unreadable table is
    // logged and left empty; returns whether the language's own table was read.
    bool Load(const std::string& directory, const std::string& language);
    void SetTable(const std::string& language, Table table);
    void SetLanguage(const std::string& language) { currentLanguage = language; }
    const std::string& Language() const { return currentLanguage; }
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
    mutable std::set<std::string> warned;
};

// The engine's texts: the tables the app loaded, or empty ones made on first use (every key
// reads as itself).
Localization& Texts(Engine& engine);

}  // namespace twinless
