#pragma once
// A save/load back-end: moves one document between the store and permanent storage. A load
// answers through the store's LoadData, with the document or with nothing.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "persistence/IGameState.h"
#include "persistence/ISaveable.h"
#include "persistence/JsonTranslator.h"

namespace twinless {

// What a back-end must know of a document kind to load it: how its text becomes a document and how
// the document reaches the store. Lets a back-end load every kind with one function.
class DocumentKind {
public:
    template <class T>
    static const DocumentKind& Of() {
        static const DocumentKind kind{
            [](const JsonTranslator& translator, std::optional<std::string_view> json) -> std::shared_ptr<ISaveable> {
                return translator.TranslateToObject<T>(json);
            },
            [](IGameState& store, std::shared_ptr<ISaveable> document) {
                store.LoadData(std::static_pointer_cast<T>(std::move(document)));
            }};
        return kind;
    }

    // Throws JsonTranslationFailure for text that is no document of this kind.
    std::shared_ptr<ISaveable> Translate(const JsonTranslator& translator, std::optional<std::string_view> json) const {
        return translate(translator, json);
    }
    // Hands the store a document of this kind, or nothing (a failed load).
    void Deliver(IGameState& store, std::shared_ptr<ISaveable> document) const { deliver(store, std::move(document)); }

private:
    using TranslateFunction = std::shared_ptr<ISaveable> (*)(const JsonTranslator&, std::optional<std::string_view>);
    using DeliverFunction = void (*)(IGameState&, std::shared_ptr<ISaveable>);
    DocumentKind(TranslateFunction translate, DeliverFunction deliver) : translate(translate), deliver(deliver) {}

    TranslateFunction translate;
    DeliverFunction deliver;
};

class ISaveLoad {
public:
    virtual ~ISaveLoad() = default;

    // Never passes a failure on: a back-end logs it.
    virtual void Save(const ISaveable* data) = 0;

    // T is one of the four documents.
    template <class T>
    void Load(const std::string& path) {
        LoadDocument(path, DocumentKind::Of<T>());
    }

protected:
    virtual void LoadDocument(const std::string& path, const DocumentKind& kind) = 0;
};

}  // namespace twinless
