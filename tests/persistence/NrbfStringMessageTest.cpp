/*
 * Checks a codec that wraps one string in a binary message: a 17-byte header, a string record with
 * a length prefix and the text, and a closing byte. The tests take the length prefix alone, then a
 * whole message field by field, then decoding. The damaged messages are made by altering an
 * encoded one or by adding bytes to the header, and each must be refused for its own reason.
 */
#include "persistence/NrbfStringMessage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace twinless;

namespace {

std::string Bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) out += char(v);
    return out;
}

// One byte and four little-endian 32-bit values, 1 + 4 * 4 = 17 bytes. The tests below count their
// offsets from this size.
const std::string kHeader =
    Bytes({0x00, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0});

}  // namespace

TEST(NrbfStringMessage, LengthPrefixUsesSevenBitGroupsLowestFirst) {
    struct Case {
        uint32_t length;
        std::string bytes;
    };
    // Each byte holds seven bits, and its top bit says that another follows. 300 is 2 * 128 + 44,
    // so it gives 0x2C with the top bit set, 0xAC, and then 0x02.
    const std::vector<Case> cases{
        {0, Bytes({0x00})},
        {40, Bytes({0x28})},
        {127, Bytes({0x7F})},
        {128, Bytes({0x80, 0x01})},
        {200, Bytes({0xC8, 0x01})},
        {300, Bytes({0xAC, 0x02})},
        {16384, Bytes({0x80, 0x80, 0x01})},
        {0x7FFFFFFF, Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x07})},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NrbfStringMessage::EncodeLength(c.length), c.bytes) << c.length;
}

TEST(NrbfStringMessage, TextOf300BytesHasTwoBytePrefixAndRoundTrips) {
    std::string text(300, 'x');
    std::string message = NrbfStringMessage::Encode(text);
    // Header, record type, object id, length prefix, text and message end: 325 bytes.
    ASSERT_EQ(message.size(), 17u + 1 + 4 + 2 + 300 + 1);
    EXPECT_EQ(message.substr(0, 17), kHeader);
    EXPECT_EQ(message.substr(17, 5), Bytes({0x06, 1, 0, 0, 0}));
    EXPECT_EQ(message.substr(22, 2), Bytes({0xAC, 0x02}));
    EXPECT_EQ(message.back(), char(0x0B));
    EXPECT_EQ(NrbfStringMessage::Decode(message), text);
}

TEST(NrbfStringMessage, BytesAfterTheMessageEndAreIgnored) {
    std::string message =
        NrbfStringMessage::Encode("{\"a\":1}") + "stale bytes of an older, longer message";
    EXPECT_EQ(NrbfStringMessage::Decode(message), "{\"a\":1}");
}

// A null root is a valid message without text, kept apart both from an empty string and from a
// refusal.
TEST(NrbfStringMessage, NullRootDecodesToNoText) {
    EXPECT_EQ(NrbfStringMessage::Decode(kHeader + Bytes({0x0A, 0x0B})), std::nullopt);
}

TEST(NrbfStringMessage, EverythingElseIsRefusedWithAReason) {
    const std::string good = NrbfStringMessage::Encode("{}");
    struct Case {
        const char* name;
        std::string bytes;
        const char* reason;
    };
    // A serialized Int32 as the root: a system class record (4) for System.Int32.
    std::string integerRoot =
        kHeader + Bytes({0x04, 1, 0, 0, 0, 12}) + "System.Int32" + Bytes({1, 7}) + "m_value";
    // Index 9 is the lowest byte of the major version, and index 18 below is that of the string's
    // object id, right after the record type at 17.
    std::string badVersion = good;
    badVersion[9] = 2;
    std::string badStringId = good;
    badStringId[18] = 2;
    // The reason is a fragment of the failure text, so a case refused by the wrong check fails. Of
    // the two long lengths, a last byte of 0x0F gives 0xFFFFFFFF, which is out of range, while
    // 0x07 gives 0x7FFFFFFF, which is allowed but runs past the single byte of text.
    const std::vector<Case> cases{
        {"empty file", "", "empty"},
        {"not a header", "{\"unlockedTypes\":[0]}", "serialization header"},
        {"header cut short", good.substr(0, 10), "ends before"},
        {"bad major version", badVersion, "major version"},
        {"integer root", integerRoot, "not a string"},
        {"bad string id", badStringId, "string object id"},
        {"text cut short", good.substr(0, good.size() - 2), "ends inside the string"},
        {"no message end", good.substr(0, good.size() - 1), "ends before the message-end"},
        {"wrong record after the string", good.substr(0, good.size() - 1) + "\x0C",
         "not followed by the message end"},
        {"length of six bytes",
         kHeader + Bytes({0x06, 1, 0, 0, 0, 0x80, 0x80, 0x80, 0x80, 0x80, 0x01}),
         "longer than five"},
        {"length beyond 31 bits", kHeader + Bytes({0x06, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F}),
         "out of range"},
        {"length beyond the file",
         kHeader + Bytes({0x06, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x07, 'x'}), "ends inside"},
    };
    for (const auto& c : cases) {
        try {
            NrbfStringMessage::Decode(c.bytes);
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const NrbfFormatFailure& failure) {
            EXPECT_NE(std::string(failure.what()).find(c.reason), std::string::npos)
                << c.name << ": " << failure.what();
        }
    }
}
