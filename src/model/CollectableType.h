#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace twinless {

// The eight collectable sets. The numbers are stored in saved documents: never renumber.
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

inline constexpr int kCollectableTypeCount = 8;

std::string_view CollectableTypeName(CollectableType type);
std::optional<CollectableType> ParseCollectableType(std::string_view name);
// The eight sets in the order of their numbers.
std::vector<CollectableType> AllCollectableTypes();
// Whether a stored number names one of the eight sets.
constexpr bool IsValidCollectableType(int32_t value) {
    return value >= 0 && value < kCollectableTypeCount;
}

}  // namespace twinless
