#pragma once
// A store that hands every call on to another store: what a back-end gives a back-end of its own
// when it needs to hear what that one delivers. Before each load's answer is passed on, `delivered`
// is told the document's path name and whether the answer held a document.
#include <functional>
#include <memory>
#include <utility>

#include "persistence/IGameState.h"

namespace twinless {

using DeliveryWatch = std::function<void(const char* pathName, bool held)>;

template <class T>
class ForwardedDocument : public virtual IDocumentState<T> {
  public:
    using typename IDocumentState<T>::UpdateCallback;

    ForwardedDocument(IGameState& store, std::shared_ptr<const DeliveryWatch> delivered)
        : store(store), delivered(std::move(delivered)) {}

    std::shared_ptr<T> Current() const override { return To().Current(); }
    EventHandle AddUpdate(UpdateCallback callback) override {
        return To().AddUpdate(std::move(callback));
    }
    void RemoveUpdate(EventHandle handle) override { To().RemoveUpdate(handle); }
    void Load(std::shared_ptr<T> document) override {
        if (*delivered) (*delivered)(T::pathName, document != nullptr);
        To().Load(std::move(document));
    }
    void Subscribe(IGameStateListener<T>& listener) override { To().Subscribe(listener); }
    void Unsubscribe(IGameStateListener<T>& listener) override { To().Unsubscribe(listener); }

  private:
    IDocumentState<T>& To() const { return store.template Document<T>(); }

    IGameState& store;
    std::shared_ptr<const DeliveryWatch> delivered;
};

template <class List>
class ForwardedDocuments;
template <class... Documents>
class ForwardedDocuments<DocumentList<Documents...>> : public ForwardedDocument<Documents>... {
  public:
    ForwardedDocuments(IGameState& store, const std::shared_ptr<const DeliveryWatch>& delivered)
        : ForwardedDocument<Documents>(store, delivered)... {}
};

class ForwardingGameState final : public GameStateOver<ForwardedDocuments<SavedDocuments>> {
  public:
    ForwardingGameState(IGameState& store, DeliveryWatch delivered)
        : GameStateOver(store, std::make_shared<const DeliveryWatch>(std::move(delivered))),
          target(store) {}

    void SaveData(std::shared_ptr<ISaveable> data) override { target.SaveData(std::move(data)); }

  private:
    IGameState& target;
};

}  // namespace twinless
