#pragma once
// The map from attribute descriptor to value that every piece holds: a few entries kept inline,
// enumerated in insertion order. No set has more than three attributes, and boards make many
// pieces, so a piece costs one allocation (its own) and nothing more.
#include <array>
#include <cstddef>
#include <utility>

#include "model/AttributeValue.h"

namespace twinless {

class AttributeMap {
  public:
    static constexpr size_t kCapacity = 4;
    using Entry = std::pair<Enumeration, AttributeValue>;

    size_t size() const { return count; }
    bool empty() const { return count == 0; }
    const Entry* begin() const { return entries.data(); }
    const Entry* end() const { return entries.data() + count; }

    const AttributeValue* Find(Enumeration key) const {
        for (size_t i = 0; i < count; ++i) {
            if (entries[i].first == key) return &entries[i].second;
        }
        return nullptr;
    }
    bool Contains(Enumeration key) const { return Find(key) != nullptr; }

    // Adds a key at the end; the caller guarantees capacity and that the key is new.
    void Insert(AttributeValue value) { entries[count++] = {value.enumeration, value}; }

    // Replaces the value of an existing key, keeping its position; false when the key is absent.
    bool Replace(AttributeValue value) {
        for (size_t i = 0; i < count; ++i) {
            if (entries[i].first == value.enumeration) {
                entries[i].second = value;
                return true;
            }
        }
        return false;
    }

  private:
    std::array<Entry, kCapacity> entries{};
    size_t count = 0;
};

}  // namespace twinless
