#pragma once
// The file wrapper of the saved documents: one [MS-NRBF] binary serialization message whose root
// object is a single string. Bytes, integers little-endian:
//   00 | root id 1 (4) | header id -1 (4) | major 1 (4) | minor 0 (4)   serialization header
//   06 | object id 1 (4) | length (7-bit groups, 1 to 5 bytes) | UTF-8 text   the string
//   0B                                                                  message end
// A reader stops at the message-end record: whatever follows it in a file is ignored.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace twinless {

struct NrbfFormatFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

namespace NrbfStringMessage {

// Throws NrbfFormatFailure for a text longer than the format can hold.
std::string Encode(std::string_view text);

// The string held by the message; nothing when the root is the null object. Throws
// NrbfFormatFailure, saying what is wrong, for anything else that is not such a message.
std::optional<std::string> Decode(std::string_view bytes);

// The bytes of the length prefix alone (200 is C8 01).
std::string EncodeLength(uint32_t length);

}  // namespace NrbfStringMessage
}  // namespace twinless
