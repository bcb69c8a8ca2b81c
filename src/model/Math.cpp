/*
 * Stateless helpers for range tests, rounded roots and linear interpolation; a negative root input
 * or a percent outside 0 to 1 is logged and answered with a fixed value.
 */
#include "model/Math.h"

#include <cmath>

#include "platform/core/Log.h"

namespace twinless::Math {

bool Between(int value, int low, int high) {
    return low <= value && value <= high;
}

int32_t ClosestSquare(float number, float roundAt) {
    if (number < 0) {
        Log::Warning("Input negitive number to be rooted.");
        return -1;
    }
    float root = std::sqrt(number);
    float whole = std::trunc(root);
    // The fraction must exceed roundAt to round up: with 0.5, an input of 8 (root 2.83) gives 3
    // and 5 (root 2.24) gives 2.
    return int32_t(whole) + ((root - whole) > roundAt ? 1 : 0);
}

float ScaleGivenRatio(float maxValue, float minValue, float maxRatio, float minRatio,
                      float currentRatio) {
    if (currentRatio >= maxRatio) return maxValue;
    if (currentRatio <= minRatio) return minValue;
    // Only ratios strictly between the limits get here, so the divisor is never zero.
    return PercentValueRange(minValue, maxValue, (currentRatio - minRatio) / (maxRatio - minRatio));
}

float PercentValueRange(float start, float end, float percent) {
    if (percent > 1 || percent < 0) {
        Log::Error(Log::Format("Invalid percent given {0}", percent));
        return 0;
    }
    return (end - start) * percent + start;
}

}  // namespace twinless::Math
