/*
 * Turns the player's wanted language into one that has texts, hands it to Localization and then
 * notifies the subscribers. Resolve makes that decision for the constructor, Choose and
 * SystemLanguage alike, reading the known languages afresh on each call. TextOptionsWatch ties a
 * single callback to the options found among an engine's services.
 */
#include "platform/l10n/TextOptions.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/l10n/Localization.h"

namespace twinless {

TextOptions::TextOptions(Localization& localization, std::vector<std::string> system)
    : texts(localization), systemLanguages(std::move(system)) {
    language = Resolve("");
    texts.SetLanguage(language);
}

std::string TextOptions::Resolve(const std::string& wanted) const {
    const std::vector<std::string> known = texts.Languages();
    auto has = [&known](const std::string& l) {
        return std::find(known.begin(), known.end(), l) != known.end();
    };
    if (!wanted.empty() && has(wanted)) return wanted;
    // Codes must match exactly: with texts in "de" and "en", a system list of "fr", "de" gives
    // "de", while "de-AT" alone falls through to "en".
    for (const std::string& l : systemLanguages)
        if (has(l)) return l;
    return "en";
}

std::string TextOptions::SystemLanguage() const {
    return Resolve("");
}

void TextOptions::Choose(Choice value) {
    // Choices are compared, not the languages they give, so going from "" to "en" on an English
    // system still notifies.
    if (value == choice) return;
    const std::string resolved = Resolve(value.language);
    if (!value.language.empty() && resolved != value.language)
        Log::Message(Log::Format("No texts in the language {0}; the game speaks {1}",
                                 value.language, resolved));
    choice = std::move(value);
    language = resolved;
    texts.SetLanguage(language);
    changes.Notify();
}

std::vector<std::string> TextOptions::LanguageChoices() const {
    std::vector<std::string> choices{""};
    for (const std::string& l : texts.Languages()) choices.push_back(l);
    return choices;
}

TextOptions* TextOptionsWatch::Watch(Engine& engine, std::function<void()> changed) {
    // There is room for one handle only; without this a second Watch would leave the earlier
    // callback subscribed.
    Drop();
    options = FindTextOptions(engine);
    if (options) handle = options->Subscribe(std::move(changed));
    return options;
}

void TextOptionsWatch::Drop() {
    if (options) options->Unsubscribe(handle);
    options = nullptr;
}

TextOptions* FindTextOptions(Engine& engine) {
    return engine.GetServices().Find<TextOptions>();
}

bool LargerText(Engine& engine) {
    const TextOptions* options = FindTextOptions(engine);
    return options && options->LargerText();
}

}  // namespace twinless
