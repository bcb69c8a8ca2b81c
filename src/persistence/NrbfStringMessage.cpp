/*
 * Wraps one text in a small binary message and takes it out again. Encode writes the header, the
 * string record and the end byte in one pass; Decode reads the same fields in the same order
 * through a Cursor, which holds the read position and throws NrbfFormatFailure at the first field
 * that is cut short or differs. Both directions share the constants below, so a changed value
 * alters what is written and what is accepted together.
 */
#include "persistence/NrbfStringMessage.h"

#include <array>
#include <cstdint>
#include <limits>

namespace twinless::NrbfStringMessage {

namespace {

constexpr uint8_t kSerializedStreamHeader = 0x00;
constexpr uint8_t kBinaryObjectString = 0x06;
constexpr uint8_t kObjectNull = 0x0A;
constexpr uint8_t kMessageEnd = 0x0B;
// Written twice, in the header and in the string record: the header's id says which object is the
// root, so the two must agree.
constexpr int32_t kRootId = 1;
constexpr int32_t kNoHeaders = -1;
constexpr int32_t kMajorVersion = 1;
constexpr int32_t kMinorVersion = 0;
constexpr size_t kMaxLengthBytes = 5;

// Shifting the unsigned bits keeps a negative value well defined: -1 becomes FF FF FF FF.
void AppendInt32(std::string& out, int32_t value) {
    auto bits = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) out += char((bits >> (8 * i)) & 0xFFu);
}

// Walks the bytes front to back; every read names what it wanted when the bytes run out.
class Cursor {
  public:
    // Keeps a view and no copy, so the caller's bytes must outlive the cursor.
    explicit Cursor(std::string_view bytes) : bytes(bytes) {}

    uint8_t Byte(const char* what) {
        if (position >= bytes.size()) Fail(std::string("the message ends before ") + what);
        return uint8_t(bytes[position++]);
    }

    int32_t Int32(const char* what) {
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i) value |= uint32_t(Byte(what)) << (8 * i);
        return static_cast<int32_t>(value);
    }

    void Expect(int32_t expected, const char* what) {
        int32_t found = Int32(what);
        if (found != expected) {
            Fail(std::string("bad ") + what + ": " + std::to_string(found) + " where " +
                 std::to_string(expected) + " belongs");
        }
    }

    // The length prefix: seven bits a byte, lowest group first, the top bit marking "more".
    uint32_t Length() {
        // C8 01 reads as 0x48 = 72 with the top bit set, then 1 << 7 = 128, together 200.
        uint32_t length = 0;
        for (size_t i = 0; i < kMaxLengthBytes; ++i) {
            uint8_t byte = Byte("the string's length");
            length |= uint32_t(byte & 0x7Fu) << (7 * i);
            if ((byte & 0x80u) == 0) {
                // The fifth byte supplies bits 28 and up. A length has to fit a positive int32, so
                // 0x07 is the largest value allowed there.
                if (i == kMaxLengthBytes - 1 && byte > 0x07)
                    Fail("the string's length is out of range");
                return length;
            }
        }
        Fail("the string's length is longer than five bytes");
    }

    std::string_view Take(size_t count, const char* what) {
        // The position never passes the size, so this subtraction cannot wrap, whereas position +
        // count could for a huge count.
        if (bytes.size() - position < count) Fail(std::string("the message ends inside ") + what);
        std::string_view taken = bytes.substr(position, count);
        position += count;
        return taken;
    }

    [[noreturn]] static void Fail(const std::string& why) {
        throw NrbfFormatFailure("not a saved document: " + why);
    }

  private:
    std::string_view bytes;
    size_t position = 0;
};

}  // namespace

// The loop body runs before the test, so that a length of 0 still gives its one byte, 00.
std::string EncodeLength(uint32_t length) {
    std::string out;
    do {
        auto group = uint8_t(length & 0x7Fu);
        length >>= 7;
        if (length != 0) group |= 0x80u;
        out += char(group);
    } while (length != 0);
    return out;
}

std::string Encode(std::string_view text) {
    if (text.size() > size_t(std::numeric_limits<int32_t>::max())) {
        throw NrbfFormatFailure("a saved document's text cannot be longer than 2147483647 bytes");
    }
    std::string out;
    // 28 is the most the wrapper adds: 17 for the header, 5 for the record type and id, up to 5
    // for the length, 1 for the end.
    out.reserve(text.size() + 28);
    out += char(kSerializedStreamHeader);
    AppendInt32(out, kRootId);
    AppendInt32(out, kNoHeaders);
    AppendInt32(out, kMajorVersion);
    AppendInt32(out, kMinorVersion);
    out += char(kBinaryObjectString);
    AppendInt32(out, kRootId);
    out += EncodeLength(uint32_t(text.size()));
    out += text;
    out += char(kMessageEnd);
    return out;
}

std::optional<std::string> Decode(std::string_view bytes) {
    Cursor cursor(bytes);
    if (bytes.empty()) Cursor::Fail("the file is empty");
    if (cursor.Byte("the header") != kSerializedStreamHeader)
        Cursor::Fail("it does not begin with a serialization header");
    cursor.Expect(kRootId, "root object id");
    cursor.Expect(kNoHeaders, "header id");
    cursor.Expect(kMajorVersion, "major version");
    cursor.Expect(kMinorVersion, "minor version");

    // Stays without a value for a null root, which keeps it distinct from a string of length 0.
    std::optional<std::string> text;
    uint8_t record = cursor.Byte("the root object");
    if (record == kBinaryObjectString) {
        cursor.Expect(kRootId, "string object id");
        uint32_t length = cursor.Length();
        text = std::string(cursor.Take(length, "the string"));
    } else if (record != kObjectNull) {
        Cursor::Fail("the root object is not a string (record type " + std::to_string(record) +
                     ")");
    }
    if (cursor.Byte("the message-end record") != kMessageEnd)
        Cursor::Fail("the string is not followed by the message end");
    return text;
}

}  // namespace twinless::NrbfStringMessage
