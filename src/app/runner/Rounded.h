#pragma once
// Figures in the driver's answers rounded to what a reader needs; binary floats otherwise print
// as 0.30000001. Dividing by the power of ten gives the double nearest the decimal.
#include <cmath>

namespace twinless {

inline double Rounded(double value, int decimals = 3) {
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

}  // namespace twinless
