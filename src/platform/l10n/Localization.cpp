/*
 * Holds one flat key-to-text table per language and looks texts up in the current language, then
 * in English. Load or LoadAll fills the tables by way of ReadTable, which parses the JSON and
 * flattens its nesting into keys. Get picks a text, notes a key the current language lacks, and
 * hands what it found to Replace for the tokens. Lookups work before any loading too: they then
 * answer the key itself.
 */
#include "platform/l10n/Localization.h"

#include <algorithm>
#include <filesystem>
#include <string_view>

#include <cctype>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/io/AtomicFile.h"

namespace twinless {

namespace {
// Also the stem of the fallback's file and the value the header gives currentLanguage; the three
// must agree.
const std::string english = "en";

// Recurses with the path so far as prefix. A nested "UI": {"Go": ...} and a plain "UI/Go" reach
// the same key, and the later one in the document wins, as ordered_json keeps the file's order.
// Numbers, arrays and null throw, which rejects the whole table.
void Flatten(const nlohmann::ordered_json& value, const std::string& prefix,
             Localization::Table& out) {
    for (auto it = value.begin(); it != value.end(); ++it) {
        std::string key = prefix.empty() ? it.key() : prefix + "/" + it.key();
        if (it->is_object()) {
            Flatten(*it, key, out);
        } else if (it->is_string()) {
            out[key] = it->get<std::string>();
        } else {
            throw std::runtime_error("the text of \"" + key + "\" is not a string");
        }
    }
}
}  // namespace

std::vector<std::string> Localization::SystemLanguages() {
    std::vector<std::string> found;
    auto add = [&found](const std::string& value) {
        std::string language = value.substr(0, value.find_first_of("_.@"));
        for (char& c : language) c = char(std::tolower(static_cast<unsigned char>(c)));
        if (language.empty() || language == "c" || language == "posix") return;
        // Regional variants collapse to one entry, at the place of the first: "de_AT:de_DE:en"
        // gives "de", "en".
        if (std::find(found.begin(), found.end(), language) == found.end())
            found.push_back(language);
    };
    if (const char* list = std::getenv("LANGUAGE")) {
        std::string entries = list;
        // For "de:fr" the starts are 0 and 3, then 6, which is past the size of 5 and ends the
        // loop. Empty entries, as after a trailing colon, are dropped by add.
        for (size_t from = 0; from <= entries.size();) {
            size_t end = entries.find(':', from);
            if (end == std::string::npos) end = entries.size();
            add(entries.substr(from, end - from));
            from = end + 1;
        }
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) {
            add(value);
            // The first variable with a value settles it, even when add skips that value: LC_ALL=C
            // hides LANG.
            break;
        }
    }
    return found;
}

Localization& Texts(Engine& engine) {
    return engine.GetServices().Get<Localization>();
}

Localization::Table Localization::Parse(const std::string& json) {
    nlohmann::ordered_json document;
    try {
        // Through a string_view, as every parse of the game's: one parser is built into the page.
        document = nlohmann::ordered_json::parse(std::string_view(json));
    } catch (const nlohmann::ordered_json::exception& e) {
        throw std::runtime_error(std::string("not valid JSON: ") + e.what());
    }
    if (!document.is_object()) throw std::runtime_error("a locale table must be a JSON object");
    Table table;
    Flatten(document, "", table);
    return table;
}

namespace {
// Assigns out only after a complete parse, so a failed read leaves the caller's table as it was.
bool ReadTable(const std::string& path, Localization::Table& out) {
    const std::optional<std::string> text = ReadWholeFileOrReason(path, nullptr);
    if (!text) {
        Log::Warning(Log::Format("No locale table {0}", path));
        return false;
    }
    try {
        out = Localization::Parse(*text);
        return true;
    } catch (const std::exception& e) {
        Log::Error(Log::Format("Locale table {0} unreadable: {1}", path, e.what()));
        return false;
    }
}
}  // namespace

bool Localization::Load(const std::string& directory, const std::string& language) {
    currentLanguage = language.empty() ? english : language;
    auto read = [&](const std::string& lang) {
        // tables[lang] makes the entry before the read, so a language whose first read fails has
        // an empty table, and Get goes on to English.
        return ReadTable(directory + "/" + lang + ".json", tables[lang]);
    };
    // The read stands left of the && so that the English fallback is loaded whatever language is
    // wanted; its result counts only when English is the one wanted.
    bool found = read(english) && currentLanguage == english;
    if (currentLanguage != english) found = read(currentLanguage);
    return found;
}

void Localization::LoadAll(const std::string& directory, const std::string& language) {
    currentLanguage = language.empty() ? english : language;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(directory, ignored)) {
        if (entry.path().extension() != ".json") continue;
        Table table;
        // Read into a local table first, so that a file that fails adds no language to the list.
        if (ReadTable(entry.path().string(), table))
            tables[entry.path().stem().string()] = std::move(table);
    }
    if (!tables.count(english))
        Log::Warning(Log::Format("No locale table {0}/{1}.json", directory, english));
}

std::vector<std::string> Localization::Languages() const {
    std::vector<std::string> languages;
    for (const auto& [language, table] : tables) languages.push_back(language);
    return languages;
}

std::string Localization::NameOf(const std::string& language) const {
    auto table = tables.find(language);
    // Looks in the one table instead of calling Get, so asking for a name neither falls back to
    // English nor records a missing key.
    if (table == tables.end()) return language;
    auto name = table->second.find("Language/Name");
    return name == table->second.end() ? language : name->second;
}

void Localization::SetTable(const std::string& language, Table table) {
    tables[language] = std::move(table);
}

// Forgets the global tokens as well, so they must be set again. With the missing keys gone, each
// may be warned about once more.
void Localization::Clear() {
    tables.clear();
    globalTokens.clear();
    missing.clear();
    currentLanguage = english;
}

// True also when only English has the key; unlike Get it records nothing.
bool Localization::Has(const std::string& key) const {
    for (const std::string* lang : {&currentLanguage, &english}) {
        auto table = tables.find(*lang);
        if (table != tables.end() && table->second.count(key)) return true;
    }
    return false;
}

std::string Localization::Get(const std::string& key) const {
    return Get(key, Tokens{});
}

std::string Localization::Get(const std::string& key, const Tokens& tokens) const {
    auto own = tables.find(currentLanguage);
    if (own != tables.end()) {
        auto text = own->second.find(key);
        if (text != own->second.end()) return Replace(text->second, tokens);
    }
    // emplace reports whether the pair is new, which limits the warnings below to one per language
    // and key. The pair is recorded even when English supplies the text.
    const bool first = missing.emplace(currentLanguage, key).second;
    auto fallback = tables.find(english);
    if (currentLanguage != english && fallback != tables.end()) {
        auto text = fallback->second.find(key);
        if (text != fallback->second.end()) {
            if (first)
                Log::Warning(Log::Format("No {0} text for key \"{1}\": the English one is shown",
                                         currentLanguage, key));
            return Replace(text->second, tokens);
        }
    }
    if (first) Log::Warning(Log::Format("Missing text for key \"{0}\"", key));
    return key;
}

std::string Localization::Replace(const std::string& text, const Tokens& tokens) const {
    // Most of the work is skipped for a text with no token in it.
    if (text.find("{[") == std::string::npos) return text;
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        size_t open = text.find("{[", i);
        if (open == std::string::npos) break;
        size_t close = text.find("]}", open + 2);
        // An opening mark with no closing one ends the search, and the rest is copied as it
        // stands.
        if (close == std::string::npos) break;
        out.append(text, i, open - i);
        std::string name = text.substr(open + 2, close - open - 2);
        auto local = tokens.find(name);
        auto global = globalTokens.find(name);
        if (local != tokens.end()) {
            out += local->second;
        } else if (global != globalTokens.end()) {
            out += global->second;
        } else {
            out.append(text, open, close + 2 - open);
        }
        // Continues after the token in the source text, so inserted values are never searched for
        // tokens themselves. In "Hi {[N]}!" with N as "Bo", open is 3 and close 6; i becomes 8 and
        // the last append adds "!", giving "Hi Bo!".
        i = close + 2;
    }
    out.append(text, i, std::string::npos);
    return out;
}

}  // namespace twinless
