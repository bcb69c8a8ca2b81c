#pragma once
// A save/load back-end: moves one document between the store and permanent storage. A load
// answers through the store's LoadData, with the document or with nothing.
#include <chrono>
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
            [](const JsonTranslator& translator, std::optional<std::string_view> json,
               JsonTranslator::Members members) -> std::shared_ptr<ISaveable> {
                return translator.TranslateToObject<T>(json, members);
            },
            [](IGameState& store, std::shared_ptr<ISaveable> document) {
                store.LoadData(std::static_pointer_cast<T>(std::move(document)));
            },
            [](const IGameState& store) -> std::shared_ptr<ISaveable> {
                return store.Current<T>();
            }};
        return kind;
    }

    // Throws JsonTranslationFailure for text that is no document of this kind.
    std::shared_ptr<ISaveable> Translate(
        const JsonTranslator& translator, std::optional<std::string_view> json,
        JsonTranslator::Members members = JsonTranslator::Members::anyObject) const {
        return translate(translator, json, members);
    }
    // Hands the store a document of this kind, or nothing (a failed load).
    void Deliver(IGameState& store, std::shared_ptr<ISaveable> document) const {
        deliver(store, std::move(document));
    }
    // The store's current document of this kind, or nothing before one has arrived.
    std::shared_ptr<ISaveable> Current(const IGameState& store) const { return current(store); }

  private:
    using TranslateFunction = std::shared_ptr<ISaveable> (*)(const JsonTranslator&,
                                                             std::optional<std::string_view>,
                                                             JsonTranslator::Members);
    using DeliverFunction = void (*)(IGameState&, std::shared_ptr<ISaveable>);
    using CurrentFunction = std::shared_ptr<ISaveable> (*)(const IGameState&);
    DocumentKind(TranslateFunction translate, DeliverFunction deliver, CurrentFunction current)
        : translate(translate), deliver(deliver), current(current) {}

    TranslateFunction translate;
    DeliverFunction deliver;
    CurrentFunction current;
};

class ISaveLoad {
  public:
    virtual ~ISaveLoad() = default;

    // Never passes a failure on: a back-end logs it.
    virtual void Save(const ISaveable* data) = 0;

    // For back-ends whose work spans frames (a server): advances it; called once a frame.
    virtual void Pump() {}
    // Whether every document asked for has had its first answer (arrived, or given up on for
    // now). The game scene's flow waits for it. A file back-end answers before Load returns.
    virtual bool Settled() const { return true; }
    // At the end of the run: gives writes still on their way up to `limit` to arrive.
    virtual void Flush(std::chrono::milliseconds /*limit*/) {}

    // T is one of the six documents.
    template <class T>
    void Load(const std::string& path) {
        LoadDocument(path, DocumentKind::Of<T>());
    }
    void Load(const std::string& path, const DocumentKind& kind) { LoadDocument(path, kind); }

  protected:
    virtual void LoadDocument(const std::string& path, const DocumentKind& kind) = 0;
};

}  // namespace twinless
