#pragma once
// The JSON form of the saved documents: compact text, members in the order of the documents'
// fields, enumerations as their numbers, volumes in the shortest form that reads back to the same
// float. Reading matches members by name, ignores unknown ones and gives empty lists, zero numbers
// and false flags for absent ones, but the default volumes for absent volumes; a member of the
// wrong kind makes the whole text unreadable.
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "persistence/ISaveable.h"

namespace twinless {

struct JsonTranslationFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class JsonTranslator {
  public:
    // Throws JsonTranslationFailure for no document or a kind without a JSON form.
    std::string TranslateToJson(const ISaveable* objectData) const;

    // T is one of the five documents. No text at all (as opposed to empty text) and text that is
    // not a document of kind T throw JsonTranslationFailure. The document is not repaired.
    template <class T>
    std::shared_ptr<T> TranslateToObject(std::optional<std::string_view> json) const;
};

}  // namespace twinless
