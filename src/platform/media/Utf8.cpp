/*
 * Decodes one sequence at a time: the lead byte gives the length, the following bytes are checked,
 * then the value is. Each failure advances a single byte, so decoding resumes at the next one.
 */
#include "platform/media/Utf8.h"

namespace twinless {

// `position` must be below the text's size, as the lead byte is read unchecked.
char32_t DecodeUtf8(std::string_view text, size_t& position) {
    const auto byte = [&](size_t i) { return uint8_t(text[i]); };
    const uint8_t lead = byte(position);
    int length = 0;
    char32_t value = 0;
    if (lead < 0x80) {
        ++position;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07;
    } else {
        ++position;
        return kReplacementCharacter;
    }
    if (position + size_t(length) > text.size()) {
        ++position;
        return kReplacementCharacter;
    }
    for (int i = 1; i < length; ++i) {
        const uint8_t next = byte(position + size_t(i));
        if ((next & 0xC0) != 0x80) {
            // The offending byte is read again as a lead: C3 41 gives U+FFFD, then "A".
            ++position;
            return kReplacementCharacter;
        }
        // Six bits per byte: E2 82 AC builds 0x2, 0x82, 0x20AC.
        value = (value << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not characters.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // C0 80 decodes to 0, below the 0x80 that two bytes must reach.
    if (value < kSmallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        ++position;
        return kReplacementCharacter;
    }
    position += size_t(length);
    return value;
}

std::vector<char32_t> DecodeUtf8(std::string_view text) {
    std::vector<char32_t> result;
    result.reserve(text.size());
    size_t position = 0;
    while (position < text.size()) result.push_back(DecodeUtf8(text, position));
    return result;
}

}  // namespace twinless
