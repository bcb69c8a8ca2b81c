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

constexpr bool IsValidTutorialType(int32_t value) {
    return value >= 0 && value < kTutorialTypeCount;
}

// The value's own name ("mainGameplay"), for logs and the automation driver.
constexpr const char* TutorialTypeName(TutorialType type) {
    switch (type) {
        case TutorialType::mainGameplay:
            return "mainGameplay";
        case TutorialType::collection:
            return "collection";
        case TutorialType::pointsCollected:
            return "pointsCollected";
        case TutorialType::switchCollectables:
            return "switchCollectables";
    }
    return "unknown";
}

}  // namespace twinless
