/*
 * Tests the store's own duties: the order of loading at start-up, defaults for absent documents,
 * and who is told of a change and when. A recording back end stands in for the disk; it notes the
 * paths asked for and the documents saved, and delivers whatever a test has put in `stored`.
 * Listeners and update callbacks note what the store announces. Subscribe calls a listener at once
 * if the document is there, so many counts below include that first call or are cleared of it. The
 * last test uses the real file back end.
 */
#include "persistence/GameState.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

#include "persistence/FileSaveLoad.h"
#include "persistence/TempDirectory.h"
#include "platform/core/Log.h"

using namespace twinless;

namespace {

// A back-end that records what it is asked and answers loads from `stored` (nothing when absent).
class RecordingSaveLoad final : public ISaveLoad {
  public:
    // Keeps a plain reference, which stays valid because the store owns its back end and so
    // outlives it.
    explicit RecordingSaveLoad(IGameState& store) : store(store) {}

    void Save(const ISaveable* data) override {
        // Null is logged and not recorded, so a test can tell that the call arrived from the log
        // and that nothing was saved from `saved`.
        if (!data) {
            Log::Error("nothing to save");
            return;
        }
        saved.push_back(data->PathName());
    }

    std::vector<std::string> saved;
    std::vector<std::string> requested;
    std::map<std::string, std::shared_ptr<ISaveable>> stored;

  protected:
    void LoadDocument(const std::string& path, const DocumentKind& kind) override {
        requested.push_back(path);
        // Looking up an absent path yields a null pointer, and the store answers that delivery by
        // installing the default.
        kind.Deliver(store, stored[path]);
    }

  private:
    IGameState& store;
};

// Records what it hears and runs an optional action inside each notification.
template <class T>
class Listener : public IGameStateListener<T> {
  public:
    void StateUpdated(std::shared_ptr<T> newState) override {
        // Recorded before the action runs, so a notification counts even when its action throws.
        heard.push_back(newState);
        if (onUpdate) onUpdate();
    }
    std::vector<std::shared_ptr<T>> heard;
    std::function<void()> onUpdate;
};

class GameStateTest : public ::testing::Test {
  protected:
    GameState store;
    // Not owned: the store holds the back end. Null until Start() has run, and not set in tests
    // that start the store themselves.
    RecordingSaveLoad* backEnd = nullptr;
    LogCapture log;

    void Start(bool debugInit = false) {
        auto recording = std::make_unique<RecordingSaveLoad>(store);
        // The address has to be taken before the move, which leaves `recording` null.
        backEnd = recording.get();
        // Must be set before the store starts, since start-up chooses by it between loading the
        // documents and saving fresh defaults.
        store.debugInit = debugInit;
        store.Start(std::move(recording));
    }
};

}  // namespace

TEST_F(GameStateTest, StartUpLoadsInOrderAndInstallsUnwrittenDefaultsForMissingDocuments) {
    std::vector<std::string> order;
    // The callbacks are registered before Start(), or they would miss the deliveries made during
    // it.
    store.AddUpdate<GameData>([&](std::shared_ptr<GameData>) { order.push_back("gameData"); });
    store.AddUpdate<PlayerSettings>(
        [&](std::shared_ptr<PlayerSettings>) { order.push_back("playerSettings"); });
    store.AddUpdate<CollectionData>(
        [&](std::shared_ptr<CollectionData>) { order.push_back("CollectionData"); });
    store.AddUpdate<UnlockData>([&](std::shared_ptr<UnlockData>) { order.push_back("unlocked"); });
    store.AddUpdate<AccessSettings>(
        [&](std::shared_ptr<AccessSettings>) { order.push_back("accessSettings"); });
    // The statistics have no update event of their own: a subscriber hears them.
    Listener<Statistics> statistics;
    statistics.onUpdate = [&] { order.push_back("statistics"); };
    store.Subscribe<Statistics>(statistics);
    Start();
    const std::vector<std::string> loadOrder{"gameData", "playerSettings", "CollectionData",
                                             "unlocked", "accessSettings", "statistics"};
    EXPECT_EQ(backEnd->requested, loadOrder);
    // The announcements come in the same order as the requests. `saved` staying empty shows that
    // installing a default does not write it.
    EXPECT_EQ(order, loadOrder);
    EXPECT_TRUE(backEnd->saved.empty());
    ASSERT_TRUE(store.PlayerSettings());
    EXPECT_EQ(store.PlayerSettings()->musicVolume, 0.8f);
}

TEST_F(GameStateTest, DebugInitWritesAndBroadcastsEveryDefaultInLoadOrder) {
    Listener<UnlockData> listener;
    int broadcasts = 0;
    store.AddUpdate<UnlockData>([&broadcasts](std::shared_ptr<UnlockData>) { ++broadcasts; });
    Start(true);
    EXPECT_EQ(broadcasts, 1) << "each default is announced once, by its save";
    EXPECT_EQ(backEnd->saved,
              (std::vector<std::string>{"gameData", "playerSettings", "CollectionData", "unlocked",
                                        "accessSettings", "statistics"}));
    // With debugInit nothing is loaded at all, so stored documents would be replaced by defaults.
    EXPECT_TRUE(backEnd->requested.empty());
    store.Subscribe(listener);
    ASSERT_EQ(listener.heard.size(), 1u);
    EXPECT_EQ(listener.heard[0]->purchasePoints, 0);
}

TEST_F(GameStateTest, SubscribersHearTheSharedDocumentAtOnceOrWhenItArrives) {
    Listener<GameData> early, late;
    store.Subscribe(early);
    EXPECT_TRUE(early.heard.empty());
    auto stored = GameData::_DefaultValue();
    stored->selectedType = CollectableType::alien;
    // Built here and not through the fixture's Start(), because `stored` has to be filled before
    // start-up asks for it.
    auto recording = std::make_unique<RecordingSaveLoad>(store);
    recording->stored["gameData"] = stored;
    store.Start(std::move(recording));
    ASSERT_EQ(early.heard.size(), 1u);
    EXPECT_EQ(early.heard[0], stored);  // the same object, not a copy
    store.Subscribe(late);
    ASSERT_EQ(late.heard.size(), 1u);
    EXPECT_EQ(late.heard[0], store.GameProgress());

    // The document is changed in place; listeners hear of it only through SaveData. `early` then
    // has two calls, the arrival and this save.
    store.GameProgress()->AddScore(4);
    store.SaveData(store.GameProgress());
    EXPECT_EQ(early.heard.size(), 2u);
    EXPECT_EQ(late.heard.back()->CurrentScores(), std::vector<int32_t>{4});
}

TEST_F(GameStateTest, TwiceSubscribedIsCalledTwiceAndOneUnsubscribeRemovesOne) {
    Start();
    Listener<PlayerSettings> twice;
    store.Subscribe(twice);
    store.Subscribe(twice);
    // Drops the two immediate calls from Subscribe, so the counts that follow come from saves: two
    // for the double subscription, one more after one removal, then none.
    twice.heard.clear();
    store.SaveData(store.PlayerSettings());
    EXPECT_EQ(twice.heard.size(), 2u);
    store.Unsubscribe(twice);
    store.SaveData(store.PlayerSettings());
    EXPECT_EQ(twice.heard.size(), 3u);
    store.Unsubscribe(twice);
    store.Unsubscribe(twice);  // nothing left: no effect
    store.SaveData(store.PlayerSettings());
    EXPECT_EQ(twice.heard.size(), 3u);
}

TEST_F(GameStateTest, NotificationRunsOverTheSubscribersAsTheyWereWhenItBegan) {
    Start();
    Listener<GameData> first, second, added;
    store.Subscribe(first);
    store.Subscribe(second);
    first.heard.clear();
    second.heard.clear();
    // Like the game coordinator, `first` leaves in its first notification; it also removes `second`
    // and brings in `added`.
    first.onUpdate = [&] {
        // The list of subscribers is changed while it is being run through. An implementation that
        // walks the live list would skip `second`, call `added` twice or use an invalid iterator.
        store.Unsubscribe(first);
        store.Unsubscribe(second);
        store.Subscribe(added);
    };
    store.SaveData(store.GameProgress());
    EXPECT_EQ(first.heard.size(), 1u);
    EXPECT_EQ(second.heard.size(), 1u);  // removed during the notification: still called this time
    EXPECT_EQ(added.heard.size(), 1u);   // only its immediate call from Subscribe

    store.SaveData(store.GameProgress());
    EXPECT_EQ(first.heard.size(), 1u);
    EXPECT_EQ(second.heard.size(), 1u);
    EXPECT_EQ(added.heard.size(), 2u);

    EventHandle handle = store.AddUpdate<GameData>(
        [&](std::shared_ptr<GameData>) { added.heard.push_back(nullptr); });
    store.RemoveUpdate<GameData>(handle);
    store.SaveData(store.GameProgress());
    // The count goes from 2 to 3 by the subscription alone. The removed callback would have pushed
    // a null entry and made it 4; AddUpdate itself makes no immediate call either.
    EXPECT_EQ(added.heard.size(), 3u);
}

TEST_F(GameStateTest, FailingListenerIsLoggedAndTheOthersAreStillTold) {
    Start();
    Listener<UnlockData> before, failing, after;
    store.Subscribe(before);
    store.Subscribe(failing);
    store.Subscribe(after);
    int heardByCallback = 0;
    // The throwing callback is registered ahead of the counting one, and `failing` sits between
    // two good listeners, so a notification that stopped at the first exception would show in the
    // counts.
    store.AddUpdate<UnlockData>(
        [](std::shared_ptr<UnlockData>) { throw std::runtime_error("callback broke"); });
    store.AddUpdate<UnlockData>([&](std::shared_ptr<UnlockData>) { ++heardByCallback; });
    log.Clear();
    // Set only after Subscribe, whose immediate call would otherwise throw already.
    failing.onUpdate = [] { throw std::runtime_error("listener broke"); };
    auto replaced = UnlockData::_DefaultValue();
    store.SaveData(replaced);
    // The new document is in place although two of those told about it threw.
    EXPECT_EQ(store.UnlockData(), replaced);
    // One call from Subscribe and one from the save.
    EXPECT_EQ(before.heard.size(), 2u);
    EXPECT_EQ(after.heard.size(), 2u);
    EXPECT_EQ(heardByCallback, 1);
    ASSERT_EQ(log.entries.size(), 2u);  // one line for each that failed
    EXPECT_EQ(log.entries[0].text, "There was an issue updating UnlockData");
    EXPECT_EQ(log.entries[1].text, "There was an issue updating UnlockData");
}

TEST_F(GameStateTest, SavingNoDocumentIsLoggedByTheBackEndAndChangesNothing) {
    Start();
    auto current = store.GameProgress();
    Listener<GameData> listener;
    store.Subscribe(listener);
    store.SaveData(nullptr);
    store.ForceSave(nullptr);
    // One error for each call: both hand the null on to the back end, which logs it. The single
    // entry in `heard` is from Subscribe, so nothing was announced.
    EXPECT_EQ(log.Count(LogLevel::error), 2);
    EXPECT_EQ(store.GameProgress(), current);
    EXPECT_EQ(listener.heard.size(), 1u);
}

TEST_F(GameStateTest, ReadsTheFourFilesWithTheFileBackEnd) {
    testsupport::TempDirectory directory;
    {
        GameState writer;
        writer.debugInit = true;
        writer.Start(directory.path);
        writer.GameProgress()->selectedType = CollectableType::gem;
        writer.SaveData(writer.GameProgress());
    }
    for (const char* name :
         {"gameData.dat", "playerSettings.dat", "CollectionData.dat", "unlocked.dat"}) {
        EXPECT_TRUE(std::filesystem::exists(directory.path / name)) << name;
    }
    log.Clear();
    GameState reader;
    reader.Start(directory.path);
    // An absent file would leave a message, so an empty log shows that every document start-up
    // asked for was found, including those the loop above does not name.
    EXPECT_EQ(log.entries.size(), 0u);
    EXPECT_EQ(reader.GameProgress()->selectedType, CollectableType::gem);
    EXPECT_EQ(reader.UnlockData()->unlockedTypes,
              std::vector<CollectableType>{CollectableType::seashell});
}
