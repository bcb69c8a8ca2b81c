#pragma once
// Numbers as text in their shortest form that reads back to the same value ("0.3", not
// "0.30000001192092896"). Emscripten's C++ library has no floating-point std::to_chars, so this
// searches the shortest printf precision that round-trips.
#include <string>

namespace twinless {

std::string ShortestText(float value);
std::string ShortestText(double value);

}  // namespace twinless
