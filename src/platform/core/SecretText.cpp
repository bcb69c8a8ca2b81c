/*
 * Copies text in one pass, measuring each run of hex digits to its end before choosing to keep or
 * shorten it.
 */
#include "platform/core/SecretText.h"

namespace twinless {

namespace {

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

}  // namespace

std::string WithoutSecrets(std::string_view text) {
    constexpr size_t kKeyDigits = 32;
    constexpr size_t kShownDigits = 4;
    std::string out;
    out.reserve(text.size());
    size_t at = 0;
    while (at < text.size()) {
        if (!IsHexDigit(text[at])) {
            out += text[at++];
            continue;
        }
        size_t end = at;
        while (end < text.size() && IsHexDigit(text[end])) ++end;
        // A run of 31 digits stays whole, one of 40 shrinks to four; a to f inside ordinary words
        // count as digits too.
        if (end - at >= kKeyDigits) {
            out.append(text.substr(at, kShownDigits));
            out += "\u2026";
        } else {
            out.append(text.substr(at, end - at));
        }
        at = end;
    }
    return out;
}

}  // namespace twinless
