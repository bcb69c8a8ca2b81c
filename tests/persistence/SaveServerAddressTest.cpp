#include "persistence/SaveServerAddress.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/Log.h"

#include "persistence/TempDirectory.h"
#include "platform/io/AtomicFile.h"

using namespace twinless;

TEST(SaveServerAddress, AKeyIsMadeOnceAndAnotherDevicesAddressIsAdopted) {
    testsupport::TempDirectory folder;
    EXPECT_FALSE(PlayerSaveAddress(folder.path, std::nullopt)) << "no server set, none used";
    EXPECT_FALSE(std::filesystem::exists(folder.path / kSaveServerFileName));

    auto first = PlayerSaveAddress(folder.path, "https://saves.example/");
    ASSERT_TRUE(first);
    const std::string key = first->substr(first->rfind('/') + 1);
    EXPECT_TRUE(IsSaveKey(key));
    EXPECT_EQ(*first, "https://saves.example/saves/" + key);
    EXPECT_EQ(PlayerSaveAddress(folder.path, "https://saves.example"), first) << "the key is kept";
    EXPECT_NE(MakeSaveKey(), MakeSaveKey());

    // Another device's address carries its key, which this folder then keeps.
    const std::string other = "http://127.0.0.1:8080/saves/00112233445566778899aabbccddeeff";
    EXPECT_EQ(PlayerSaveAddress(folder.path, other), other);
    EXPECT_EQ(PlayerSaveAddress(folder.path, "http://127.0.0.1:8080"), other);

    // The server as a setting of the folder, used when none is given.
    WriteFileAtomically(folder.path / kSaveServerFileName,
                        R"({"server":"http://h:1","key":"00112233445566778899aabbccddeeff"})");
    EXPECT_EQ(PlayerSaveAddress(folder.path, std::nullopt),
              "http://h:1/saves/00112233445566778899aabbccddeeff");
}

TEST(SaveServerAddress, OnlyWebAddressesAndWellShapedKeysAreTaken) {
    testsupport::TempDirectory folder;
    EXPECT_FALSE(PlayerSaveAddress(folder.path, "file:///etc"));
    EXPECT_FALSE(IsSaveKey("0123456789ABCDEF0123456789ABCDEF"));
    EXPECT_FALSE(IsSaveKey("0123456789abcdef0123456789abcde"));
    EXPECT_FALSE(IsSaveKey("../../etc/passwd0123456789abcdef"));
    // A folder name that is not a key stays part of the server's address.
    const std::string upper = "http://h:1/saves/0123456789ABCDEF0123456789ABCDEF";
    auto address = PlayerSaveAddress(folder.path, upper);
    ASSERT_TRUE(address);
    EXPECT_EQ(address->rfind(upper + "/saves/", 0), 0u) << *address;
}

// A settings file the game cannot use may still hold the only link to the player's documents on a
// server (a key misspelt by hand): each one is kept aside, none over another, before a new key is
// made, and the log says where.
TEST(SaveServerAddress, AnUnusableSettingsFileIsKeptAsideEveryTime) {
    testsupport::TempDirectory folder;
    const std::vector<std::string> unusable = {
        "{not json",
        R"({"server":"http://h:1","key":"0123456789ABCDEF0123456789ABCDEF"})",
        R"({"key":" 0123456789abcdef0123456789abcdef"})",
        "[]",
    };
    LogCapture log;
    for (const std::string& text : unusable) {
        WriteFileAtomically(folder.path / kSaveServerFileName, text);
        auto address = PlayerSaveAddress(folder.path, "http://h:1");
        ASSERT_TRUE(address) << text;
        EXPECT_TRUE(IsSaveKey(address->substr(address->size() - 32))) << *address;
    }
    std::vector<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(std::string(kSaveServerFileName) + ".unreadable-", 0) == 0)
            kept.push_back(ReadWholeFile(entry.path()));
    }
    std::sort(kept.begin(), kept.end());
    std::vector<std::string> expected = unusable;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(kept, expected);
    EXPECT_EQ(log.Count(LogLevel::warning), int(unusable.size()));
    EXPECT_TRUE(log.Contains("its key is not 32 lower-case hex digits"));
}
