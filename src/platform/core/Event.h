#pragma once
// Event<Args...>: a list of callbacks with subscribe and unsubscribe by handle.
// A notification runs over the subscriber list as it was when it began: a callback added during
// it is first called by the next notification, one removed during it is still called this time.
// The list is copied on write only while a notification holds it, so notifying never allocates.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace twinless {

using EventHandle = uint64_t;

template <class... Args>
class Event {
  public:
    using Callback = std::function<void(Args...)>;

    EventHandle Subscribe(Callback callback) {
        EventHandle handle = nextHandle++;
        Writable().emplace_back(handle, std::move(callback));
        return handle;
    }

    void Unsubscribe(EventHandle handle) {
        if (!subscribers) return;
        auto& list = Writable();
        std::erase_if(list, [handle](const auto& entry) { return entry.first == handle; });
    }

    void Clear() { subscribers.reset(); }
    bool Empty() const { return !subscribers || subscribers->empty(); }
    size_t Count() const { return subscribers ? subscribers->size() : 0; }

    void Notify(Args... args) const {
        if (Empty()) return;
        std::shared_ptr<const List> snapshot = subscribers;
        for (const auto& entry : *snapshot) entry.second(args...);
    }

  private:
    using List = std::vector<std::pair<EventHandle, Callback>>;

    List& Writable() {
        if (!subscribers) {
            subscribers = std::make_shared<List>();
        } else if (subscribers.use_count() > 1) {
            subscribers = std::make_shared<List>(*subscribers);
        }
        return *subscribers;
    }

    std::shared_ptr<List> subscribers;
    EventHandle nextHandle = 1;
};

}  // namespace twinless
