#pragma once
// A record of what happened that keeps only the latest entries: a headless run of thousands of
// games must not keep every sound it ever played. Entries are numbered from 0 as they come, so a
// reader that remembers Total() can later take everything added since, and learn how many of
// those were dropped for the bound meanwhile.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <utility>

namespace twinless {

template <class T>
class BoundedRecord {
  public:
    using const_iterator = typename std::deque<T>::const_iterator;

    explicit BoundedRecord(size_t capacity) : capacity(capacity > 0 ? capacity : 1) {}

    void push_back(T entry) {
        if (entries.size() == capacity) {
            entries.pop_front();
            ++dropped;
        }
        entries.push_back(std::move(entry));
    }
    // Forgets the kept entries; the numbering goes on.
    void clear() {
        dropped += entries.size();
        entries.clear();
    }

    size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    const T& back() const { return entries.back(); }
    const T& operator[](size_t index) const { return entries[index]; }
    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }
    size_t Capacity() const { return capacity; }

    // How many entries were ever added.
    uint64_t Total() const { return dropped + entries.size(); }
    // The kept entries numbered `mark` or later.
    const_iterator From(uint64_t mark) const {
        return mark <= dropped
                   ? entries.begin()
                   : entries.begin() + std::ptrdiff_t(std::min(mark, Total()) - dropped);
    }
    // How many entries numbered `mark` or later are no longer kept.
    uint64_t LostSince(uint64_t mark) const { return mark < dropped ? dropped - mark : 0; }

  private:
    size_t capacity;
    uint64_t dropped = 0;
    std::deque<T> entries;
};

}  // namespace twinless
