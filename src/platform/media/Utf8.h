#pragma once
// UTF-8 to code points. Malformed bytes become U+FFFD one byte at a time, so a broken label still
// shows every character around the fault.
#include <cstdint>
#include <string_view>
#include <vector>

namespace twinless {

constexpr char32_t kReplacementCharacter = 0xFFFD;

// Decodes the code point at `position` and moves `position` past it.
char32_t DecodeUtf8(std::string_view text, size_t& position);
std::vector<char32_t> DecodeUtf8(std::string_view text);

}  // namespace twinless
