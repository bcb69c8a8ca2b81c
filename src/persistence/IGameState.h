#pragma once
// The store as its collaborators see it: the six current documents, their update events, saving,
// the back-ends' delivery of loaded documents, and subscription.
//
// Every document has the same part of the store (IDocumentState<T>); the store is one such part
// per document of SavedDocuments. Callers name the document by its type (Current<GameData>(),
// AddUpdate<Statistics>(...)); an implementation provides each part with one template
// (GameStateOver).
#include <functional>
#include <memory>
#include <type_traits>

#include "persistence/AccessSettings.h"
#include "persistence/CollectionData.h"
#include "persistence/GameData.h"
#include "persistence/ISaveable.h"
#include "persistence/PlayerSettings.h"
#include "persistence/Statistics.h"
#include "persistence/UnlockData.h"
#include "platform/core/Event.h"

namespace twinless {

template <class T>
class IGameStateListener {
  public:
    virtual ~IGameStateListener() = default;
    virtual void StateUpdated(std::shared_ptr<T> newState) = 0;
};

// A list of document types, visited in its order.
template <class... Documents>
struct DocumentList {
    template <class T>
    static constexpr bool Holds = (std::is_same_v<T, Documents> || ...);
    // Calls visit(std::type_identity<T>{}) for each document type in turn.
    template <class Visit>
    static void ForEach(Visit&& visit) {
        (visit(std::type_identity<Documents>{}), ...);
    }
    // Whether test(std::type_identity<T>{}) holds for every document type.
    template <class Test>
    static bool All(Test&& test) {
        return (test(std::type_identity<Documents>{}) && ...);
    }
};

// The store's documents, in the order it loads and resets them.
using SavedDocuments =
    DocumentList<GameData, PlayerSettings, CollectionData, UnlockData, AccessSettings, Statistics>;

// One document's part of the store.
template <class T>
class IDocumentState {
  public:
    using UpdateCallback = std::function<void(std::shared_ptr<T>)>;

    virtual ~IDocumentState() = default;
    // The current document, shared and not copied; empty until loaded.
    virtual std::shared_ptr<T> Current() const = 0;
    // Direct use of the update event: no immediate call, removal by the handle given.
    virtual EventHandle AddUpdate(UpdateCallback callback) = 0;
    virtual void RemoveUpdate(EventHandle handle) = 0;
    // A back-end's answer to a load; an empty document means the load failed.
    virtual void Load(std::shared_ptr<T> document) = 0;
    // A subscriber hears every new version of the document; when the document is already there it
    // is told at once, before Subscribe returns.
    virtual void Subscribe(IGameStateListener<T>& listener) = 0;
    // Removes the most recent subscription of that listener.
    virtual void Unsubscribe(IGameStateListener<T>& listener) = 0;
};

template <class List>
class IDocumentStates;
template <class... Documents>
class IDocumentStates<DocumentList<Documents...>> : public virtual IDocumentState<Documents>... {};

class IGameState : public IDocumentStates<SavedDocuments> {
  public:
    template <class T>
    using UpdateCallback = typename IDocumentState<T>::UpdateCallback;

    ~IGameState() override = default;

    template <class T>
    IDocumentState<T>& Document() {
        static_assert(SavedDocuments::Holds<T>, "not a document of the store");
        return *this;
    }
    template <class T>
    const IDocumentState<T>& Document() const {
        static_assert(SavedDocuments::Holds<T>, "not a document of the store");
        return *this;
    }

    template <class T>
    std::shared_ptr<T> Current() const {
        return Document<T>().Current();
    }
    std::shared_ptr<twinless::PlayerSettings> PlayerSettings() const {
        return Current<twinless::PlayerSettings>();
    }
    std::shared_ptr<GameData> GameProgress() const { return Current<GameData>(); }
    std::shared_ptr<twinless::CollectionData> CollectionData() const {
        return Current<twinless::CollectionData>();
    }
    std::shared_ptr<twinless::UnlockData> UnlockData() const {
        return Current<twinless::UnlockData>();
    }
    std::shared_ptr<twinless::AccessSettings> AccessSettings() const {
        return Current<twinless::AccessSettings>();
    }
    std::shared_ptr<twinless::Statistics> Statistics() const {
        return Current<twinless::Statistics>();
    }

    template <class T>
    EventHandle AddUpdate(UpdateCallback<T> callback) {
        return Document<T>().AddUpdate(std::move(callback));
    }
    template <class T>
    void RemoveUpdate(EventHandle handle) {
        Document<T>().RemoveUpdate(handle);
    }

    // Writes the document through the back-end, then tells its subscribers.
    virtual void SaveData(std::shared_ptr<ISaveable> data) = 0;

    template <class T>
    void LoadData(std::shared_ptr<T> data) {
        Document<T>().Load(std::move(data));
    }

    template <class T>
    void Subscribe(IGameStateListener<T>& listener) {
        Document<T>().Subscribe(listener);
    }
    template <class T>
    void Unsubscribe(IGameStateListener<T>& listener) {
        Document<T>().Unsubscribe(listener);
    }
    // For an object that follows several documents: Subscribe<GameData>(*this).
    template <class T, class Listener>
    void Subscribe(Listener& listener) {
        Subscribe(static_cast<IGameStateListener<T>&>(listener));
    }
    template <class T, class Listener>
    void Unsubscribe(Listener& listener) {
        Unsubscribe(static_cast<IGameStateListener<T>&>(listener));
    }
};

// An implementation of the store over Parts, which implements IDocumentState<T> for every
// document. IGameState's calls are named here: the parts declare the same names once each, which
// would otherwise hide them.
template <class Parts>
class GameStateOver : public IGameState, protected Parts {
  public:
    using Parts::Parts;

    using IGameState::AddUpdate;
    using IGameState::Current;
    using IGameState::LoadData;
    using IGameState::RemoveUpdate;
    using IGameState::Subscribe;
    using IGameState::Unsubscribe;
};

}  // namespace twinless
