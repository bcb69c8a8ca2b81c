/*
 * Answers questions about set numbers and names from the registry's records, so a set added there
 * is picked up without a change here.
 */
#include "model/CollectableType.h"

#include "sets/SetRegistry.h"

namespace twinless {

int CollectableTypeCount() {
    return int(AllSets().size());
}

std::vector<CollectableType> AllCollectableTypes() {
    std::vector<CollectableType> sets;
    for (const SetRecord* set : AllSets()) sets.push_back(set->type);
    return sets;
}

bool IsValidCollectableType(int32_t value) {
    // The enum has a fixed underlying type, so casting any int32_t is well defined and an unknown
    // number simply finds no record.
    return FindSet(CollectableType(value)) != nullptr;
}

std::string_view CollectableTypeName(CollectableType type) {
    const SetRecord* set = FindSet(type);
    return set ? std::string_view(set->name) : std::string_view("?");
}

std::optional<CollectableType> ParseCollectableType(std::string_view name) {
    for (const SetRecord* set : AllSets()) {
        if (set->name == name) return set->type;
    }
    return std::nullopt;
}

}  // namespace twinless
