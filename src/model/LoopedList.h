#pragma once
// A cyclic cursor over a list, with an event each time it wraps back to the first element.
#include <memory>
#include <vector>

#include "platform/core/Event.h"

namespace twinless {

template <class T>
class LoopedList {
  public:
    // Shares the caller's list: later changes to it are seen by the cursor.
    explicit LoopedList(std::shared_ptr<std::vector<T>> list) : values(std::move(list)) {}
    // Copies the elements into a list of its own.
    explicit LoopedList(const std::vector<T>& elements)
        : values(std::make_shared<std::vector<T>>(elements)) {}

    const T& CurrentValue() const { return (*values)[size_t(currentIndex)]; }
    int32_t CurrentIndex() const { return currentIndex; }

    void GoTo(const T& item) {
        for (size_t i = 0; i < values->size(); ++i) {
            if ((*values)[i] == item) {
                currentIndex = int32_t(i);
                return;
            }
        }
    }

    // The wrap's handlers run with the cursor already back at the first element.
    const T& GetNext() {
        ++currentIndex;
        if (currentIndex >= int32_t(values->size())) {
            currentIndex = 0;
            CompletedLoop.Notify();
        }
        return CurrentValue();
    }

    const T& GetPrevious() {
        --currentIndex;
        if (currentIndex < 0) currentIndex = int32_t(values->size()) - 1;
        return CurrentValue();
    }

    auto begin() const { return values->begin(); }
    auto end() const { return values->end(); }
    size_t size() const { return values->size(); }

    Event<> CompletedLoop;

  private:
    std::shared_ptr<std::vector<T>> values;
    int32_t currentIndex = 0;
};

}  // namespace twinless
