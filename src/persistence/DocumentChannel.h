#pragma once
// The store's part for one document: the version in use, its update event and its subscribers
// (the notification rules are GameState's). DocumentChannels<SavedDocuments> is one for each.
#include <algorithm>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "persistence/IGameState.h"
#include "platform/core/Event.h"
#include "platform/core/Log.h"

namespace twinless {

template <class T>
class DocumentChannel : public virtual IDocumentState<T> {
  public:
    using typename IDocumentState<T>::UpdateCallback;

    std::shared_ptr<T> Current() const override { return current; }

    EventHandle AddUpdate(UpdateCallback callback) override {
        return update.Subscribe(Guarded(std::move(callback)));
    }
    void RemoveUpdate(EventHandle handle) override { update.Unsubscribe(handle); }

    // A failed load installs the default, unsaved.
    void Load(std::shared_ptr<T> document) override {
        Install(document ? std::move(document) : T::_DefaultValue());
    }

    void Subscribe(IGameStateListener<T>& listener) override {
        IGameStateListener<T>* target = &listener;
        EventHandle handle = update.Subscribe(
            Guarded([target](std::shared_ptr<T> document) { target->StateUpdated(document); }));
        listeners.emplace_back(target, handle);
        if (!current) return;
        try {
            listener.StateUpdated(current);
        } catch (...) {
            LogFailure();
        }
    }

    void Unsubscribe(IGameStateListener<T>& listener) override {
        auto latest =
            std::find_if(listeners.rbegin(), listeners.rend(),
                         [&listener](const auto& entry) { return entry.first == &listener; });
        if (latest == listeners.rend()) return;
        update.Unsubscribe(latest->second);
        listeners.erase(std::next(latest).base());
    }

    // Makes `document` the current version without telling anyone.
    void Hold(std::shared_ptr<T> document) { current = std::move(document); }
    // Makes `document` the current version and tells every subscriber.
    void Install(std::shared_ptr<T> document) {
        current = document;
        try {
            update.Notify(document);
        } catch (...) {
            LogFailure();
        }
    }

  private:
    static void LogFailure() {
        Log::Error(Log::Format("There was an issue updating {0}", T::typeName));
    }
    // A subscriber that throws is logged and skipped; the ones after it are still told.
    static UpdateCallback Guarded(UpdateCallback callback) {
        return [callback = std::move(callback)](std::shared_ptr<T> document) {
            try {
                callback(std::move(document));
            } catch (...) {
                LogFailure();
            }
        };
    }

    std::shared_ptr<T> current;
    Event<std::shared_ptr<T>> update;
    // Subscriptions through Subscribe, oldest first, so that Unsubscribe can take the latest.
    std::vector<std::pair<const IGameStateListener<T>*, EventHandle>> listeners;
};

template <class List>
class DocumentChannels;
template <class... Documents>
class DocumentChannels<DocumentList<Documents...>> : public DocumentChannel<Documents>... {};

}  // namespace twinless
