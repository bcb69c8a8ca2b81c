#pragma once
#include <cstdint>

namespace twinless {

// The tutorials. The numbers are stored in saved documents: never renumber.
enum class TutorialType : int32_t {
    mainGameplay = 0,
    collection = 1,
    pointsCollected = 2,
    switchCollectables = 3,
};

inline constexpr int kTutorialTypeCount = 4;

constexpr bool IsValidTutorialType(int32_t value) { return value >= 0 && value < kTutorialTypeCount; }

}  // namespace twinless
