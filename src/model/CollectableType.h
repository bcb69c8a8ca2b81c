#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace twinless {

// The collectable sets, numbered from 0 in the order of their records (sets/SetRegistry.h). The
// numbers are stored in saved documents: never renumber.
enum class CollectableType : int32_t {
    seashell = 0,
    gem = 1,
    flower = 2,
    art = 3,
    winter = 4,
    cake = 5,
    tea = 6,
    alien = 7,
};

// How many sets there are; every number below it names one.
int CollectableTypeCount();
// "?" for a number that names no set.
std::string_view CollectableTypeName(CollectableType type);
std::optional<CollectableType> ParseCollectableType(std::string_view name);
// Every set in the order of their numbers.
std::vector<CollectableType> AllCollectableTypes();
// Whether a stored number names a set.
bool IsValidCollectableType(int32_t value);

}  // namespace twinless
