#pragma once
// TextOptions: the player's choices for the game's texts, the language ("" follows the system or
// the browser) and larger text, and the language they give. Choosing applies at once: the texts
// switch to the language's table, and every subscriber (each label, each view that writes words
// of its own) redraws. The app provides one per engine; where the choices are kept between runs
// is the business of whoever provides them, through Choose and the change event.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Event.h"

namespace twinless {

class Engine;
class Localization;

class TextOptions {
  public:
    struct Choice {
        std::string language;  // "" : the system's
        bool largerText = false;
        bool operator==(const Choice&) const = default;
    };

    // `systemLanguages`: the system's or the browser's languages, most wanted first.
    TextOptions(Localization& texts, std::vector<std::string> systemLanguages);

    const Choice& Chosen() const { return choice; }
    // Applies the choice (a language without texts is kept as chosen and gives the system's) and
    // tells the subscribers when anything changed.
    void Choose(Choice value);
    // The language the texts are in: the chosen one when the game has texts in it, else the
    // first of the system's it has, else English.
    const std::string& Language() const { return language; }
    // What following the system gives.
    std::string SystemLanguage() const;
    bool LargerText() const { return choice.largerText; }
    // The choices the options menu steps through: "" (the system's), then every language with
    // texts in the order of their codes.
    std::vector<std::string> LanguageChoices() const;

    // A choice this run was started with (a command-line option, the page's kept language) stands
    // over the one the player's saved settings bring.
    void HoldForThisRun(bool language, bool largerText) {
        heldLanguage = language;
        heldLargerText = largerText;
    }
    // The saved choice, where this run holds none of its own.
    void ChooseSaved(const Choice& saved) {
        Choose({heldLanguage ? choice.language : saved.language,
                heldLargerText ? choice.largerText : saved.largerText});
    }

    // Called after every change, once the texts are in the new language.
    EventHandle Subscribe(std::function<void()> changed) {
        return changes.Subscribe(std::move(changed));
    }
    void Unsubscribe(EventHandle handle) { changes.Unsubscribe(handle); }

  private:
    std::string Resolve(const std::string& wanted) const;

    Localization& texts;
    std::vector<std::string> systemLanguages;
    Choice choice;
    bool heldLanguage = false;
    bool heldLargerText = false;
    std::string language;
    Event<> changes;
};

// Calls back after every change of the engine's text options, from Watch until it is dropped or
// destroyed; with no options provided it never calls.
class TextOptionsWatch {
  public:
    TextOptionsWatch() = default;
    TextOptionsWatch(const TextOptionsWatch&) = delete;
    TextOptionsWatch& operator=(const TextOptionsWatch&) = delete;
    ~TextOptionsWatch() { Drop(); }
    // The options watched, or null.
    TextOptions* Watch(Engine& engine, std::function<void()> changed);
    void Drop();

  private:
    TextOptions* options = nullptr;
    EventHandle handle = 0;
};

// The engine's text options, or null where nothing provides them (a test's bare engine).
TextOptions* FindTextOptions(Engine& engine);
// Whether the engine's texts are to be drawn larger.
bool LargerText(Engine& engine);

}  // namespace twinless
