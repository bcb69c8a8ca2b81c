#include "persistence/FileSaveLoad.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "persistence/GameState.h"
#include "persistence/TempDirectory.h"
#include "platform/core/Log.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/DataWritten.h"

using namespace twinless;
using twinless::testsupport::TempDirectory;

namespace {

std::string Bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) out += char(v);
    return out;
}

class FileSaveLoadTest : public ::testing::Test {
protected:
    TempDirectory directory;
    GameState store;
    LogCapture log;

    SaveLoadMobile& BackEnd() {
        if (!store.SaveLoad()) store.Start(std::make_unique<SaveLoadMobile>(store, directory.path));
        return static_cast<SaveLoadMobile&>(*store.SaveLoad());
    }
    std::filesystem::path File(const char* name) const { return directory.path / name; }
    std::string Contents(const char* name) const { return ReadWholeFile(File(name)); }
    void Put(const char* name, const std::string& bytes) const { WriteFileAtomically(File(name), bytes); }
};

std::shared_ptr<GameData> GameWithScores() {
    auto game = GameData::_DefaultValue();
    for (int c = 0; c < kCollectableTypeCount; ++c) {
        game->selectedType = static_cast<CollectableType>(c);
        for (int s = 0; s < 5; ++s) game->AddScore(100 + s);
    }
    return game;
}

}  // namespace

TEST_F(FileSaveLoadTest, DefaultUnlockDocumentIsExactly64BytesReadableByItsOwnerOnly) {
    BackEnd().Save(UnlockData::_DefaultValue().get());
    std::string expected = Bytes({0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00,
                                  0x00, 0x00, 0x00, 0x00, 0x00, 0x06, 0x01, 0x00, 0x00, 0x00, 0x28}) +
                           R"({"unlockedTypes":[0],"purchasePoints":0})" + Bytes({0x0B});
    ASSERT_EQ(expected.size(), 64u);
    EXPECT_EQ(Contents("unlocked.dat"), expected);
    struct stat info {};
    ASSERT_EQ(::stat(File("unlocked.dat").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_FALSE(std::filesystem::exists(TemporaryPathFor(File("unlocked.dat"))));
}

TEST_F(FileSaveLoadTest, ShorterDocumentOverLongerLeavesOnlyTheNewMessageAndLoadsIt) {
    BackEnd().Save(GameWithScores().get());
    const std::string longer = Contents("gameData.dat");
    auto shorter = GameData::_DefaultValue();
    shorter->selectedType = CollectableType::tea;
    BackEnd().Save(shorter.get());
    const std::string written = Contents("gameData.dat");
    EXPECT_LT(written.size(), longer.size());
    EXPECT_EQ(written, FileSaveLoad::FileBytes(JsonTranslator(), shorter.get()));

    // A file written in place by an older build keeps the tail of the longer message; it still loads.
    Put("gameData.dat", written + longer.substr(written.size()));
    BackEnd().Load<GameData>("gameData");
    ASSERT_TRUE(store.GameProgress());
    EXPECT_EQ(store.GameProgress()->selectedType, CollectableType::tea);
    EXPECT_TRUE(store.GameProgress()->CurrentScores().empty());
    EXPECT_EQ(log.Count(LogLevel::error), 0);
}

TEST_F(FileSaveLoadTest, MissingFileLogsThePathNameTwiceAsAMessageAndGivesTheDefaultWithoutWriting) {
    BackEnd();
    EXPECT_TRUE(log.Contains("error on path gameData: Path gameData does not exisit, but load attempted."));
    EXPECT_TRUE(log.Contains("error on path unlocked: Path unlocked does not exisit, but load attempted."));
    // A first launch is no fault: the four lines are messages, not warnings or errors.
    EXPECT_EQ(log.Count(LogLevel::message), 4);
    EXPECT_EQ(log.entries.size(), 4u);
    ASSERT_TRUE(store.UnlockData());
    EXPECT_EQ(store.UnlockData()->unlockedTypes, std::vector<CollectableType>{CollectableType::seashell});
    EXPECT_TRUE(std::filesystem::is_empty(directory.path));
}

TEST_F(FileSaveLoadTest, UnreadableFileIsKeptAsideBeforeTheDefaultFirstReplacesIt) {
    const std::string integerRoot =
        Bytes({0x00, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0, 0x08, 0x08, 42, 0, 0, 0, 0x0B});
    Put("unlocked.dat", integerRoot);
    Put("playerSettings.dat", "");
    BackEnd();
    EXPECT_TRUE(log.Contains("error on path unlocked: not a saved document: the root object is not a string"));
    EXPECT_TRUE(log.Contains("error on path playerSettings: not a saved document: the file is empty"));
    ASSERT_TRUE(store.UnlockData());
    EXPECT_EQ(store.UnlockData()->purchasePoints, 0);
    EXPECT_EQ(Contents("unlocked.dat"), integerRoot);  // loading changes nothing

    store.UnlockData()->purchasePoints = 5;
    store.SaveData(store.UnlockData());
    EXPECT_EQ(Contents("unlocked.dat.unreadable"), integerRoot);
    EXPECT_TRUE(log.Contains("The unreadable unlocked.dat was kept as unlocked.dat.unreadable"));
    EXPECT_EQ(FileSaveLoad::ReadDocument<UnlockData>(JsonTranslator(), Contents("unlocked.dat"))->purchasePoints, 5);

    // Later saves leave the kept file alone; a newer unreadable file replaces it.
    store.SaveData(store.UnlockData());
    EXPECT_EQ(Contents("unlocked.dat.unreadable"), integerRoot);
    Put("unlocked.dat", "garbage");
    BackEnd().Load<UnlockData>("unlocked");
    store.SaveData(store.UnlockData());
    EXPECT_EQ(Contents("unlocked.dat.unreadable"), "garbage");
    EXPECT_EQ(Contents("playerSettings.dat"), "");  // never saved, never replaced
}

TEST_F(FileSaveLoadTest, FirstSaveMakesAMissingDataDirectoryLoadingDoesNot) {
    GameState store;
    const std::filesystem::path missing = directory.path / "share" / "twinless";
    store.Start(std::make_unique<SaveLoadMobile>(store, missing));
    EXPECT_FALSE(std::filesystem::exists(missing));
    store.SaveData(store.PlayerSettings());
    EXPECT_TRUE(std::filesystem::exists(missing / "playerSettings.dat"));
    struct stat info {};
    ASSERT_EQ(::stat(missing.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST_F(FileSaveLoadTest, FailedWritesAreLoggedAndTheDocumentIsStillBroadcast) {
    Put("file", "a file where the data directory would go");
    GameState elsewhere;
    elsewhere.Start(std::make_unique<SaveLoadMobile>(elsewhere, File("file") / "twinless"));
    int heard = 0;
    elsewhere.AddUnlockDataUpdate([&](std::shared_ptr<UnlockData>) { ++heard; });
    log.Clear();
    elsewhere.SaveData(elsewhere.UnlockData());
    EXPECT_EQ(heard, 1);
    ASSERT_EQ(log.Count(LogLevel::error), 1);
    EXPECT_TRUE(log.Contains("cannot make the data directory"));

    log.Clear();
    elsewhere.SaveLoad()->Save(nullptr);
    EXPECT_TRUE(log.Contains("Object attemping to translate into Json string is null"));
}

TEST_F(FileSaveLoadTest, TheWebBackEndTellsTheDataWrittenListenerAfterEachSaveWithTheFileInPlace) {
    std::vector<bool> fileThereAtNotice;
    SetDataWrittenListener([&] { fileThereAtNotice.push_back(std::filesystem::exists(File("unlocked.dat"))); });
    SaveLoadWebGL web(store, directory.path);
    web.Save(UnlockData::_DefaultValue().get());
    web.Save(UnlockData::_DefaultValue().get());
    SaveLoadMobile mobile(store, directory.path);
    mobile.Save(GameData::_DefaultValue().get());
    SetDataWrittenListener(nullptr);
    web.Save(UnlockData::_DefaultValue().get());
    EXPECT_EQ(fileThereAtNotice, (std::vector<bool>{true, true}));
}
