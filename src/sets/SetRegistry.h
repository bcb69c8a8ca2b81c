#pragma once
// The registry of the sets: the game's own, and any a test adds for the time it runs.
#include <vector>

#include "sets/SetRecord.h"

namespace twinless {

// Every set, in the order of their numbers.
const std::vector<const SetRecord*>& AllSets();
// Null for a number no set has.
const SetRecord* FindSet(CollectableType type);
// Throws std::out_of_range for a number no set has (only a corrupt value).
const SetRecord& SetOf(CollectableType type);

// Adds a set to the registry while it lives; its number must follow the last set's.
class ScopedExtraSet {
  public:
    explicit ScopedExtraSet(const SetRecord& record);
    ~ScopedExtraSet();
    ScopedExtraSet(const ScopedExtraSet&) = delete;
    ScopedExtraSet& operator=(const ScopedExtraSet&) = delete;

  private:
    const SetRecord& record;
};

}  // namespace twinless
