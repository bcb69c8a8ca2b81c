#include "platform/core/NumberText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace twinless {
namespace {

template <class T>
std::string Shortest(T value, int maxDigits) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    // %g of at most 17 digits needs about 24 bytes; the room is for g++, which cannot see the
    // bound on `digits` in unoptimised builds and refuses the format as possibly truncated.
    char buffer[320];
    for (int digits = 1; digits < maxDigits; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, double(value));
        T back = sizeof(T) == sizeof(float) ? T(std::strtof(buffer, nullptr))
                                            : T(std::strtod(buffer, nullptr));
        if (back == value) return buffer;
    }
    std::snprintf(buffer, sizeof buffer, "%.*g", maxDigits, double(value));
    return buffer;
}

}  // namespace

std::string ShortestText(float value) {
    return Shortest(value, 9);
}
std::string ShortestText(double value) {
    return Shortest(value, 17);
}

}  // namespace twinless
