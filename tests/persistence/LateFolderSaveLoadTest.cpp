/*
 * Checks a store whose data folder may fill only after the game has started. Early saves are held
 * back; when the folder arrives, a document already in it wins over the held one, and a held
 * document it lacks is written out. Each test starts the store over a temporary folder, may fill
 * that folder through a second GameState, then calls Arrived() and reads the result from the files
 * or from a fresh store.
 */
#include "persistence/LateFolderSaveLoad.h"

#include <gtest/gtest.h>

#include "persistence/GameState.h"
#include "persistence/TempDirectory.h"
#include "platform/core/Log.h"

using namespace twinless;
using twinless::testsupport::TempDirectory;

namespace {

// A store started over a folder that fills later; `Fill` writes what an earlier visit saved, as
// the storage arriving would.
class LateFolderSaveLoadTest : public ::testing::Test {
  protected:
    TempDirectory directory;
    GameState store;
    LogCapture log;
    // Borrowed: the back end itself moves into the store in Start(), so this is null before that
    // call and must not be used after the store is gone.
    LateFolderSaveLoad* late = nullptr;

    void Start() {
        auto backEnd = std::make_unique<LateFolderSaveLoad>(
            store, std::make_unique<SaveLoadMobile>(store, directory.path));
        late = backEnd.get();
        store.Start(std::move(backEnd));
    }
    void Fill(CollectableType selected) {
        GameState earlier;
        earlier.Start(directory.path);
        auto progress = GameData::_DefaultValue();
        progress->selectedType = selected;
        // Only the progress is saved, so the folder then holds gameData but no playerSettings. The
        // second test needs that difference to see both outcomes in one arrival.
        earlier.SaveData(progress);
    }
    bool Saved(const char* file) const { return std::filesystem::exists(directory.path / file); }
};

}  // namespace

TEST_F(LateFolderSaveLoadTest, SavesWaitForTheFolderAndAreWrittenWhenNothingWasThere) {
    Start();
    EXPECT_FALSE(store.DocumentsReady()) << "a game waits for the folder";
    auto progress = store.GameProgress();
    progress->selectedType = CollectableType::gem;
    store.SaveData(progress);
    progress->selectedType = CollectableType::tea;  // the latest change is what is written
    store.SaveData(progress);
    EXPECT_FALSE(Saved("gameData.dat")) << "written before the folder arrived, it would be lost";

    late->Arrived();
    EXPECT_TRUE(store.DocumentsReady());
    // A fresh store has to read the file, so the check cannot pass on what `store` still has in
    // memory.
    GameState later;
    later.Start(directory.path);
    EXPECT_EQ(later.GameProgress()->selectedType, CollectableType::tea);
    EXPECT_FALSE(Saved("playerSettings.dat")) << "only what was saved is written";

    store.SaveData(store.PlayerSettings());
    EXPECT_TRUE(Saved("playerSettings.dat")) << "once there, saves go straight to the folder";
}

TEST_F(LateFolderSaveLoadTest, ProgressFoundAfterAllReplacesTheDefaultsAndIsNotOverwritten) {
    Start();
    ASSERT_EQ(store.GameProgress()->selectedType, CollectableType::seashell);
    store.SaveData(store.GameProgress());  // made from the default
    store.SaveData(store.PlayerSettings());
    Fill(CollectableType::winter);

    int told = 0;
    // Subscribed after the early saves and just before the arrival, so the count covers only what
    // Arrived() delivers.
    store.AddUpdate<GameData>([&](std::shared_ptr<GameData>) { ++told; });
    late->Arrived();
    EXPECT_EQ(store.GameProgress()->selectedType, CollectableType::winter);
    EXPECT_EQ(told, 1) << "the game hears of the progress it found";
    EXPECT_TRUE(log.Contains("Saved gameData found after the start: read again"));

    GameState later;
    later.Start(directory.path);
    EXPECT_EQ(later.GameProgress()->selectedType, CollectableType::winter);
    EXPECT_TRUE(Saved("playerSettings.dat")) << "a held save of a document not found is written";
}
