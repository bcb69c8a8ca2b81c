/*
 * Keeps one list of pointers to the set records, indexed by set number, and answers lookups from
 * it. The list owns none of the records; an extra set joins at the end and leaves with its guard.
 */
#include "sets/SetRegistry.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "sets/BuiltInSets.h"

namespace twinless {

namespace {

std::vector<const SetRecord*>& Registry() {
    static std::vector<const SetRecord*> sets{&SeashellSet(), &GemSet(),    &FlowerSet(),
                                              &ArtSet(),      &WinterSet(), &CakeSet(),
                                              &TeaSet(),      &AlienSet()};
    return sets;
}

}  // namespace

const std::vector<const SetRecord*>& AllSets() {
    return Registry();
}

const SetRecord* FindSet(CollectableType type) {
    const auto index = static_cast<int32_t>(type);
    const auto& sets = Registry();
    // The sign is tested before the cast, as -1 would turn into a huge size_t. With the eight
    // built-in sets, 7 finds the aliens and 8 gives null.
    return index >= 0 && size_t(index) < sets.size() ? sets[size_t(index)] : nullptr;
}

const SetRecord& SetOf(CollectableType type) {
    if (const SetRecord* set = FindSet(type)) return *set;
    throw std::out_of_range("no set has the number " + std::to_string(static_cast<int32_t>(type)));
}

// The registry is indexed by number, so a set's number is its place in it.
ScopedExtraSet::ScopedExtraSet(const SetRecord& record) : record(record) {
    if (static_cast<size_t>(record.type) != Registry().size())
        throw std::invalid_argument("an extra set takes the number after the last set's");
    Registry().push_back(&record);
}

ScopedExtraSet::~ScopedExtraSet() {
    // Guards must end in reverse order, or later sets would shift to wrong numbers.
    std::erase(Registry(), &record);
}

}  // namespace twinless
