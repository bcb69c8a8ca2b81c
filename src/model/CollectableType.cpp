/*
 * Converts between set numbers and names, with kNames indexed by the stored number, so both
 * directions share one table.
 */
#include "model/CollectableType.h"

#include <array>

namespace twinless {
namespace {
// Must follow the numbering of CollectableType: "cake" is at index 5 because cake = 5.
constexpr std::array<std::string_view, kCollectableTypeCount> kNames{
    "seashell", "gem", "flower", "art", "winter", "cake", "tea", "alien"};
}

std::vector<CollectableType> AllCollectableTypes() {
    std::vector<CollectableType> sets;
    for (int i = 0; i < kCollectableTypeCount; ++i) sets.push_back(CollectableType(i));
    return sets;
}

std::string_view CollectableTypeName(CollectableType type) {
    auto index = static_cast<int32_t>(type);
    return IsValidCollectableType(index) ? kNames[size_t(index)] : std::string_view("?");
}

// Needs an exact, case-sensitive match; the "?" returned for a bad number parses to nullopt.
std::optional<CollectableType> ParseCollectableType(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) return static_cast<CollectableType>(i);
    }
    return std::nullopt;
}

}  // namespace twinless
