#include "platform/l10n/Localization.h"

#include <string_view>

#include <cctype>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/io/AtomicFile.h"

namespace twinless {

namespace {
const std::string english = "en";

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

std::string Localization::SystemLanguage() {
    const char* lang = std::getenv("LANG");
    std::string value = lang ? lang : "";
    size_t end = value.find_first_of("_.@");
    std::string language = value.substr(0, end);
    if (language.empty() || language == "C" || language == "POSIX") return english;
    for (char& c : language) c = char(std::tolower(static_cast<unsigned char>(c)));
    return language;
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

bool Localization::Load(const std::string& directory, const std::string& language) {
    currentLanguage = language.empty() ? english : language;
    bool found = false;
    auto read = [&](const std::string& lang) {
        std::string path = directory + "/" + lang + ".json";
        const std::optional<std::string> text = ReadWholeFileOrReason(path, nullptr);
        if (!text) {
            Log::Warning(Log::Format("No locale table {0}", path));
            return false;
        }
        try {
            tables[lang] = Parse(*text);
            return true;
        } catch (const std::exception& e) {
            Log::Error(Log::Format("Locale table {0} unreadable: {1}", path, e.what()));
            return false;
        }
    };
    found = read(english) && currentLanguage == english;
    if (currentLanguage != english) found = read(currentLanguage);
    return found;
}

void Localization::SetTable(const std::string& language, Table table) {
    tables[language] = std::move(table);
}

void Localization::Clear() {
    tables.clear();
    globalTokens.clear();
    warned.clear();
    currentLanguage = english;
}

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
    for (const std::string* lang : {&currentLanguage, &english}) {
        auto table = tables.find(*lang);
        if (table == tables.end()) continue;
        auto text = table->second.find(key);
        if (text != table->second.end()) return Replace(text->second, tokens);
    }
    if (warned.insert(key).second) Log::Warning(Log::Format("Missing text for key \"{0}\"", key));
    return key;
}

std::string Localization::Replace(const std::string& text, const Tokens& tokens) const {
    if (text.find("{[") == std::string::npos) return text;
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        size_t open = text.find("{[", i);
        if (open == std::string::npos) break;
        size_t close = text.find("]}", open + 2);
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
        i = close + 2;
    }
    out.append(text, i, std::string::npos);
    return out;
}

}  // namespace twinless
