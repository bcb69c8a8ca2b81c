#pragma once
// A store that hands every call on to another store: what a back-end gives a back-end of its own
// when it needs to hear what that one delivers. Before each load's answer is passed on, `delivered`
// is told the document's path name and whether the answer held a document.
#include <functional>
#include <memory>
#include <utility>

#include "persistence/IGameState.h"

namespace twinless {

struct ForwardingTarget {
    using Delivered = std::function<void(const char* pathName, bool held)>;
    IGameState& store;
    Delivered delivered;
};

template <class T>
class ForwardedDocument : public virtual IDocumentState<T> {
  public:
    using typename IDocumentState<T>::UpdateCallback;

    explicit ForwardedDocument(const ForwardingTarget& target) : target(target) {}

    std::shared_ptr<T> Current() const override { return To().Current(); }
    EventHandle AddUpdate(UpdateCallback callback) override {
        return To().AddUpdate(std::move(callback));
    }
    void RemoveUpdate(EventHandle handle) override { To().RemoveUpdate(handle); }
    void Load(std::shared_ptr<T> document) override {
        if (target.delivered) target.delivered(T::pathName, document != nullptr);
        To().Load(std::move(document));
    }
    void Subscribe(IGameStateListener<T>& listener) override { To().Subscribe(listener); }
    void Unsubscribe(IGameStateListener<T>& listener) override { To().Unsubscribe(listener); }

  private:
    IDocumentState<T>& To() const { return target.store.template Document<T>(); }

    const ForwardingTarget& target;
};

template <class List>
class ForwardedDocuments;
template <class... Documents>
class ForwardedDocuments<DocumentList<Documents...>> : public ForwardedDocument<Documents>... {
  public:
    explicit ForwardedDocuments(const ForwardingTarget& target)
        : ForwardedDocument<Documents>(target)... {}
};

class ForwardingGameState final : public IGameState,
                                  private ForwardingTarget,
                                  private ForwardedDocuments<SavedDocuments> {
  public:
    ForwardingGameState(IGameState& store, Delivered delivered)
        : ForwardingTarget{store, std::move(delivered)},
          ForwardedDocuments<SavedDocuments>(static_cast<const ForwardingTarget&>(*this)) {}

    using IGameState::AddUpdate;
    using IGameState::Current;
    using IGameState::LoadData;
    using IGameState::RemoveUpdate;
    using IGameState::Subscribe;
    using IGameState::Unsubscribe;

    void SaveData(std::shared_ptr<ISaveable> data) override { store.SaveData(std::move(data)); }
};

}  // namespace twinless
