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
    // What a text must hold to be read as a document. The game's own files are read leniently, an
    // absent member getting its empty value; a text from elsewhere (a server's reply) must name
    // at least one member of the document, or `{}`, `{"status":"ok"}` and another document's text
    // would all read as an empty document and be merged, then sent, over the real one.
    enum class Members { anyObject, atLeastOneOwn };

    // Throws JsonTranslationFailure for no document or a kind without a JSON form.
    std::string TranslateToJson(const ISaveable* objectData) const;

    // T is one of the six documents. No text at all (as opposed to empty text) and text that is
    // not a document of kind T throw JsonTranslationFailure. The document is not repaired.
    template <class T>
    std::shared_ptr<T> TranslateToObject(std::optional<std::string_view> json,
                                         Members members = Members::anyObject) const;
};

}  // namespace twinless
