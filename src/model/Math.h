#pragma once
// The few numeric routines used by layout, sound and end messages.
#include <cstdint>

namespace twinless::Math {

bool Between(int value, int low, int high);
int32_t ClosestSquare(float number, float roundAt);
float ScaleGivenRatio(float maxValue, float minValue, float maxRatio, float minRatio,
                      float currentRatio);
float PercentValueRange(float start, float end, float percent);

}  // namespace twinless::Math
