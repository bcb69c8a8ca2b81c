/*
 * Checks that progress survives bad answers, hidden copies, competing devices, lost connections
 * and restarts, for the most part against a real nginx. A Device stands for one installation: its
 * store saves through NetworkedSaveLoad, which reaches curl through FaultyHttpClient, so a test
 * can spoil, hold or inspect requests. Replies are handled while frames are pumped, so a test
 * starts a device, pumps until a condition holds, plays, pumps again and then reads the server's
 * files from disk. The expected values rest on the merge: unlocked sets and scores are united, and
 * the larger point balance wins.
 */
#include "persistence/NetworkedSaveLoad.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "persistence/FaultyHttpClient.h"
#include "persistence/FileSaveLoad.h"
#include "persistence/GameState.h"
#include "persistence/NginxSaveServer.h"
#include "persistence/TempDirectory.h"
#include "platform/backends/desktop/CurlHttpClient.h"
#include "platform/core/Log.h"
#include "platform/io/AtomicFile.h"

using namespace twinless;
using namespace std::chrono_literals;
using testsupport::FaultyHttpClient;
using testsupport::NginxSaveServer;

namespace {

// One device: its own data folder, a store on the networked back-end with the folder as the local
// copy (or none), pumped the way the engine does it: once a frame.
class Device {
  public:
    // The default options keep the usual request timeout but use short delays, so that retries fit
    // into the five seconds the pump helpers allow. Passing {} for the options does not select
    // these values: it gives the defaults of NetworkedSaveLoadOptions itself.
    explicit Device(const std::string& locationUrl, bool localCopy = true,
                    NetworkedSaveLoadOptions options = {IHttpClient::kDefaultTimeout, 50ms, 400ms,
                                                        50ms},
                    std::filesystem::path dataFolder = {})
        : faulty(http), dataFolder(dataFolder.empty() ? folder.path : dataFolder) {
        auto backEnd = std::make_unique<NetworkedSaveLoad>(faulty, locationUrl, options);
        backEnd->Construct(store);
        if (localCopy) {
            // `this->` matters here and in the lambda below: the parameter of the same name hides
            // the member and is empty when the device uses its own folder.
            backEnd->RememberServerCopiesIn(this->dataFolder);
            // The file back end is built for whichever IGameState the networked one hands in, so
            // the networked back end decides where the documents read from the folder are
            // delivered.
            backEnd->UseLocalCopy([this](IGameState& delivery) {
                return MakeFileSaveLoad(delivery, this->dataFolder);
            });
        }
        // Taken before the move. Moving the unique_ptr leaves the object where it is, so the
        // pointer stays good after Start() has given the back end to the store.
        network = backEnd.get();
        saveLoad = std::move(backEnd);
    }

    // Works once per device, because it gives away the only back end. A test that restarts the
    // game makes a new Device on the same folder or on a copy of it.
    void Start() { store.Start(std::move(saveLoad)); }

    // Frames until `done`; false when that takes longer than `limit`.
    template <class Done>
    bool PumpUntil(Done done, std::chrono::milliseconds limit = 5000ms) {
        // The condition is tested before the first frame, so one that already holds returns true
        // without pumping. The limit is looked at between frames only, so a slow frame can overrun
        // it.
        auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            network->Pump();
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }
    // Idle means that no request is pending, not that any succeeded: a refused connection ends a
    // request too. That makes it the wait to use when no server can be reached.
    bool PumpUntilIdle(std::chrono::milliseconds limit = 5000ms) {
        return PumpUntil([this] { return network->PendingCount() == 0; }, limit);
    }
    // The wait to use before reading the server's files after a save, since a save can need a
    // retry, or a read and a merge, after its first request has ended.
    bool PumpUntilInStep(std::chrono::milliseconds limit = 5000ms) {
        return PumpUntil([this] { return network->InStep(); }, limit);
    }

    // A finished game as the game records it: a score, a found piece's worth of points, and one
    // more set bought.
    void Play(int score, CollectableType unlock) {
        // The documents must have been loaded, as the pointers are null before that. The score
        // goes to the selected type, seashell by default: Play(3, gem) on a fresh store records a
        // 3 under seashell, adds 3 points and unlocks gem. The progress is saved before the
        // unlocks, and tests that spoil the first PUTs count on both being sent.
        store.GameProgress()->AddScore(score);
        store.SaveData(store.GameProgress());
        store.UnlockData()->purchasePoints += score;
        store.UnlockData()->UnlockCollectable(unlock);
        store.SaveData(store.UnlockData());
    }

    // The order of these members matters, since they are destroyed in reverse. `faulty` wraps
    // `http`, `dataFolder` may copy the path of `folder`, and the store, which holds the started
    // back end, has to go before the client that the back end refers to.
    testsupport::TempDirectory folder;
    CurlHttpClient http;
    FaultyHttpClient faulty;
    std::filesystem::path dataFolder;  // `folder`, unless the device plays on another's
    GameState store;
    NetworkedSaveLoad* network = nullptr;

  private:
    // Holds the back end between construction and Start(); empty afterwards, when `network` is the
    // way to reach it.
    std::unique_ptr<NetworkedSaveLoad> saveLoad;
};

// Reads the file nginx serves from disk instead of asking over HTTP, so the check depends on
// neither the client under test nor the faults set on it.
std::shared_ptr<UnlockData> StoredUnlocks(const NginxSaveServer& server,
                                          const std::string& key = NginxSaveServer::kKey) {
    return JsonTranslator().TranslateToObject<UnlockData>(
        ReadWholeFile(server.StoredFile("unlocked", key)));
}

std::shared_ptr<GameData> StoredProgress(const NginxSaveServer& server,
                                         const std::string& key = NginxSaveServer::kKey) {
    return JsonTranslator().TranslateToObject<GameData>(
        ReadWholeFile(server.StoredFile("gameData", key)));
}

// Builds a reply whose `ok` follows the status: Reply(404, "") is not ok and carries "GET: HTTP
// error 404". The text names GET, so failing PUT replies are spelled out in their tests; a 2xx
// reply has no error text and fits both.
HttpResponse Reply(long status, std::string body) {
    bool ok = status >= 200 && status <= 299;
    return {ok, status, std::move(body), ok ? "" : "GET: HTTP error " + std::to_string(status), ""};
}

}  // namespace

TEST(NetworkedSaveLoad, SavedDocumentComesBackAndAServerWithoutOneIsNoError) {
    NginxSaveServer server;
    LogCapture log;
    Device writer(server.LocationUrl(), false);
    writer.Start();
    // The loads have to end first: until each has its 404 and the default is in place,
    // UnlockData() gives null.
    ASSERT_TRUE(writer.PumpUntilIdle());
    writer.store.UnlockData()->purchasePoints = 42;
    writer.store.UnlockData()->UnlockCollectable(CollectableType::tea);
    writer.store.SaveData(writer.store.UnlockData());
    ASSERT_TRUE(writer.PumpUntilInStep());
    // 0 is seashell, which a new player starts with, and 6 is tea. The exact text also pins the
    // stored format, which other tests write by hand.
    EXPECT_EQ(ReadWholeFile(server.StoredFile("unlocked")),
              R"({"unlockedTypes":[0,6],"purchasePoints":42})");
    // Every 404 said "none yet": nothing failed, and defaults were never sent.
    EXPECT_EQ(log.Count(LogLevel::error), 0);
    EXPECT_FALSE(std::filesystem::exists(server.StoredFile("gameData")));

    // Without a local copy, the 42 points can have come from the server only.
    Device reader(server.LocationUrl(), false);
    int heardUnlocks = 0;
    // Subscribed before Start(), so that a delivery made too early or twice would be counted as
    // well.
    reader.store.AddUpdate<UnlockData>([&](std::shared_ptr<UnlockData>) { ++heardUnlocks; });
    reader.Start();
    EXPECT_FALSE(reader.store.UnlockData()) << "a load completes frames later, never inside Load";
    EXPECT_FALSE(reader.network->Settled());
    ASSERT_TRUE(reader.PumpUntilIdle());
    EXPECT_TRUE(reader.network->Settled());
    ASSERT_TRUE(reader.store.UnlockData());
    EXPECT_EQ(reader.store.UnlockData()->purchasePoints, 42);
    EXPECT_EQ(heardUnlocks, 1);
    // Nobody saved the settings, so the server answered 404 for them and this is the default
    // volume.
    EXPECT_EQ(reader.store.PlayerSettings()->soundVolume, 0.3f);
}

// Whatever spoils the first answers, the server's copy is never replaced by one that has not seen
// it, and once the server answers properly it ends with both sides' progress.
TEST(NetworkedSaveLoad, AFailedFirstLoadNeverOverwritesTheServersProgress) {
    const struct {
        const char* fault;
        HttpResponse reply;
    } cases[] = {
        {"500", Reply(500, "")},
        {"redirect", Reply(302, "")},
        {"sign-in page", Reply(200, "<html><body>Sign in to the Wi-Fi</body></html>")},
        {"garbage", Reply(200, "\x01\x02{{{")},
        {"empty 200", Reply(200, "")},
        // JSON, but no document of the name asked for: read as one, it would be an empty document
        // merged and sent over the real one.
        {"empty object", Reply(200, "{}")},
        {"a status", Reply(200, R"({"status":"ok"})")},
        {"no reply", {false, 0, "", "GET: Connection refused", ""}},
        {"oversized", {false, 200, "", "GET: the reply is larger than 16777216 bytes", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        NginxSaveServer server;
        server.Store("unlocked", R"({"unlockedTypes":[0,6],"purchasePoints":9})");
        // The type is selected before the score is added, which files the 12 under tea. The device
        // will score under seashell, so the merged progress shows which side each score came from.
        server.Store("gameData", JsonTranslator().TranslateToJson([] {
            auto progress = GameData::_DefaultValue();
            progress->selectedType = CollectableType::tea;
            progress->AddScore(12);
            return progress;
        }()
                                                                      .get()));
        // A device with a local copy, so that the game has documents to play on with while the
        // server's answers are unusable.
        Device device(server.LocationUrl());
        // The answers of a whole start-up and the first retry are spoiled.
        device.faulty.Spoil("GET", c.reply, 8);
        device.Start();
        device.network->Pump();
        ASSERT_TRUE(device.network->Settled()) << "spoiled answers arrive at the first frame";
        // The game plays on with what it has, and saves.
        device.Play(3, CollectableType::gem);
        // These frames run without a pause, right after the saves: the moment when a back end that
        // sent without having loaded would overwrite the server's 9 points with the device's 3.
        for (int frame = 0; frame < 20; ++frame) device.network->Pump();
        EXPECT_TRUE(device.faulty.Sent().empty())
            << "a document was sent before its load succeeded";
        EXPECT_EQ(StoredUnlocks(server)->purchasePoints, 9);

        ASSERT_TRUE(device.PumpUntilInStep());
        auto unlocks = StoredUnlocks(server);
        // The larger balance wins and the two are not added up: 9 on the server and 3 on the
        // device give 9, not 12.
        EXPECT_EQ(unlocks->purchasePoints, 9);
        EXPECT_TRUE(unlocks->CollectableUnlocked(CollectableType::tea));
        EXPECT_TRUE(unlocks->CollectableUnlocked(CollectableType::gem));
        auto progress = StoredProgress(server);
        // Scores are united per type: 12 under tea is the server's, 3 under seashell is what the
        // device just played.
        EXPECT_EQ(progress->ScoreForCollectable(CollectableType::tea), std::vector<int32_t>{12});
        EXPECT_EQ(progress->ScoreForCollectable(CollectableType::seashell),
                  std::vector<int32_t>{3});
        // The game holds the same.
        EXPECT_TRUE(device.store.UnlockData()->CollectableUnlocked(CollectableType::tea));
        EXPECT_EQ(device.store.GameProgress()->ScoreForCollectable(CollectableType::tea),
                  std::vector<int32_t>{12});
    }
}

// A proxy, a restart or an unmounted volume answers 404 for a document the server holds: what the
// device sends then is a create, which the server refuses, so the device reads and merges instead.
// A device that has nothing of its own after a 404 sends nothing at all.
TEST(NetworkedSaveLoad, A404ThatHidesTheServersCopyNeverReplacesIt) {
    NginxSaveServer server;
    const std::string earned = R"({"unlockedTypes":[0,1,2,3,4],"purchasePoints":9000})";
    server.Store("unlocked", earned);
    Device device(server.LocationUrl());
    // The count is of GET replies, whatever document they are for, so which reads are hidden
    // depends on the order in which the store asks for its documents.
    device.faulty.Spoil("GET", Reply(404, ""), 5);
    device.Start();
    for (int frame = 0; frame < 30; ++frame) device.network->Pump();
    ASSERT_TRUE(device.PumpUntilInStep());
    EXPECT_TRUE(device.faulty.Sent().empty()) << "the device's copy is the default";
    // Compared as text, so even a rewrite with the same content in another form would show.
    EXPECT_EQ(ReadWholeFile(server.StoredFile("unlocked")), earned);

    device.Play(3, CollectableType::tea);
    ASSERT_TRUE(device.PumpUntilInStep());
    ASSERT_FALSE(device.faulty.Preconditions().empty());
    // This header asks the server to store the document only if it has none, so a wrong 404 ends
    // in a refusal and not in a lost copy.
    EXPECT_EQ(device.faulty.Preconditions().front(), "If-None-Match: *");
    auto unlocks = StoredUnlocks(server);
    // The device had its 3 points from Play, the server 9000; the merge keeps the larger.
    EXPECT_EQ(unlocks->purchasePoints, 9000);
    EXPECT_EQ(unlocks->unlockedTypes.size(), 6u) << "the five sets and the one just bought";
    EXPECT_EQ(device.store.UnlockData()->purchasePoints, 9000);
}

// Every update names the copy it was merged with; when another device stored one meanwhile (the
// server answers 412), the device reads it, merges, and sends the union.
TEST(NetworkedSaveLoad, AnUpdateNamesItsCopyAndARefusalIsMergedAndSentAgain) {
    NginxSaveServer server;
    server.Store("unlocked", R"({"unlockedTypes":[0],"purchasePoints":5})");
    Device device(server.LocationUrl());
    device.Start();
    ASSERT_TRUE(device.PumpUntilInStep());
    // Another device buys a set.
    server.Store("unlocked", R"({"unlockedTypes":[0,7],"purchasePoints":6})");
    // The first two PUTs (the game's progress, a create, and the unlocks) are refused.
    device.faulty.Spoil("PUT", {false, 412, "", "PUT: HTTP error 412", ""}, 2);
    device.Play(2, CollectableType::gem);
    ASSERT_TRUE(device.PumpUntilInStep());
    // One entry per PUT, in the order sent; an empty entry is a PUT without any condition, which
    // could overwrite a copy the device has not seen. The check for "" below therefore expects
    // none.
    const auto& asked = device.faulty.Preconditions();
    EXPECT_GE(std::count_if(
                  asked.begin(), asked.end(),
                  [](const std::string& header) { return header.rfind("If-Match: \"", 0) == 0; }),
              2)
        << "the unlocks' update and its retry name the tag nginx gave";
    EXPECT_EQ(std::count(asked.begin(), asked.end(), ""), 0);
    auto unlocks = StoredUnlocks(server);
    EXPECT_TRUE(unlocks->CollectableUnlocked(CollectableType::gem));
    // Alien is 7, bought on the other device while this one knew only [0]. It can be here only if
    // the device read the new copy before sending its own again.
    EXPECT_TRUE(unlocks->CollectableUnlocked(CollectableType::alien));
    // The device loaded 5 points and played for 2, which makes 7; the other device stored 6. The
    // larger balance is 7.
    EXPECT_EQ(unlocks->purchasePoints, 7);
}

// Each run of the game on one data folder: a load of a copy nobody changed since costs a 304,
// and a copy another device changed meanwhile comes whole and is merged.
TEST(NetworkedSaveLoad, AnUnchangedServerCopyIsKeptAfterA304) {
    NginxSaveServer server;
    server.Store("unlocked", R"({"unlockedTypes":[0],"purchasePoints":5})");
    // Declared outside the blocks, so the folder outlives each Device and every block is a new run
    // of the game on the same files.
    testsupport::TempDirectory folder;
    // Counts the reads that name a tag. The opening quote in the prefix is part of the tag, so an
    // empty header is not counted.
    const auto conditionalReads = [](const Device& device) {
        const auto& reads = device.faulty.Reads();
        return std::count_if(reads.begin(), reads.end(), [](const std::string& header) {
            return header.rfind("If-None-Match: \"", 0) == 0;
        });
    };
    {
        Device first(server.LocationUrl(), true, {}, folder.path);
        first.Start();
        ASSERT_TRUE(first.PumpUntilInStep());
        EXPECT_EQ(conditionalReads(first), 0) << "nothing seen yet";
        first.Play(3, CollectableType::gem);
        ASSERT_TRUE(first.PumpUntilInStep());
    }
    {
        // nginx names no tag when it stores a document: this run learns the tags by reading.
        Device learning(server.LocationUrl(), true, {}, folder.path);
        learning.Start();
        ASSERT_TRUE(learning.PumpUntilInStep());
        EXPECT_EQ(conditionalReads(learning), 0);
        // What the first run saved is already on the server, so a full read of it gives the merge
        // nothing to send.
        EXPECT_TRUE(learning.faulty.Sent().empty());
    }
    // The server's text and the local file's time are noted between two runs, with no device
    // alive, so any write by the next run shows up as a difference.
    const std::string stored = ReadWholeFile(server.StoredFile("unlocked"));
    const auto localFile = folder.path / "unlocked.dat";
    const auto written = std::filesystem::last_write_time(localFile);
    {
        LogCapture log;
        Device second(server.LocationUrl(), true, {}, folder.path);
        second.Start();
        ASSERT_TRUE(second.PumpUntilInStep());
        EXPECT_EQ(conditionalReads(second), 2) << "the game's progress and the unlocks were seen; "
                                                  "the server has none of the others";
        EXPECT_TRUE(log.Contains("The save server still holds the unlocked the device has"));
        EXPECT_TRUE(second.faulty.Sent().empty()) << "a 304 sends nothing";
        EXPECT_EQ(std::filesystem::last_write_time(localFile), written) << "nor rewrites the file";
        // 5 points from the server plus the 3 played in the first run. A 304 has no body, so the
        // value comes from the local copy.
        EXPECT_EQ(second.store.UnlockData()->purchasePoints, 8);
        EXPECT_TRUE(second.store.UnlockData()->CollectableUnlocked(CollectableType::gem));
    }
    EXPECT_EQ(ReadWholeFile(server.StoredFile("unlocked")), stored);

    // Another device buys a set: the tag this one holds is stale, so the server sends its copy.
    server.Store("unlocked", R"({"unlockedTypes":[0,6,7],"purchasePoints":9})");
    Device third(server.LocationUrl(), true, {}, folder.path);
    third.Start();
    ASSERT_TRUE(third.PumpUntilInStep());
    // Still two: the device cannot know that its tag for the unlocks is stale, so it sends that
    // one too and gets the whole document instead of a 304.
    EXPECT_EQ(conditionalReads(third), 2);
    EXPECT_TRUE(third.store.UnlockData()->CollectableUnlocked(CollectableType::alien));
    EXPECT_TRUE(third.store.UnlockData()->CollectableUnlocked(CollectableType::gem));
    auto unlocks = StoredUnlocks(server);
    EXPECT_TRUE(unlocks->CollectableUnlocked(CollectableType::alien));
    // The other device's list had seashell, tea and alien but no gem, so gem on the server shows
    // that the merged copy was sent back.
    EXPECT_TRUE(unlocks->CollectableUnlocked(CollectableType::gem));
}

// The server holds JSON that is no collection: the device keeps its own, says so once (and not at
// every retry), and replaces that copy when the player asks, and only then.
TEST(NetworkedSaveLoad, AnUnusableServerCopyIsToldOnceAndReplacedWhenAsked) {
    NginxSaveServer server;
    server.Store("CollectionData", R"({"status":"ok"})");
    LogCapture log;
    Device device(server.LocationUrl());
    device.Start();
    // Waits for the copy to be reported, not for the device to be in step, because the document
    // stays unsettled until somebody asks for the replacement.
    ASSERT_TRUE(device.PumpUntil([&] { return !device.network->UnusableServerCopies().empty(); }));
    EXPECT_EQ(device.network->UnusableServerCopies(), std::vector<std::string>{"CollectionData"});
    // At 1 ms or more each, these frames give the back end at least 300 ms in which it could
    // retry, tell a second time or overwrite the copy unasked.
    for (int frame = 0; frame < 300; ++frame) {
        device.network->Pump();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(ReadWholeFile(server.StoredFile("CollectionData")), R"({"status":"ok"})");
    const auto told = std::count_if(log.entries.begin(), log.entries.end(), [](const LogEntry& e) {
        return e.text.find("copy of CollectionData cannot be read") != std::string::npos;
    });
    EXPECT_EQ(told, 1);
    EXPECT_LE(log.Count(LogLevel::warning), 4) << "three failed loads and the one that tells";

    device.network->ReplaceServerCopy("CollectionData");
    ASSERT_TRUE(device.PumpUntilInStep());
    EXPECT_TRUE(device.network->UnusableServerCopies().empty());
    // Nothing was collected, so the device's own copy is the empty list; finding it here shows
    // that the replacement reached the server.
    EXPECT_EQ(ReadWholeFile(server.StoredFile("CollectionData")),
              R"({"collectedCollectables":[]})");
}

TEST(NetworkedSaveLoad, TheLocalCopyKeepsProgressWhileTheServerIsDown) {
    // The port was free a moment ago, so connections are refused at once and no timeout has to
    // pass. `{0}` stands for the document's name.
    const std::string nowhere =
        "http://127.0.0.1:" + std::to_string(testsupport::UnusedPort()) + "/saves/k/{0}.php";
    testsupport::TempDirectory folder;
    {
        Device device(nowhere);
        device.Start();
        ASSERT_TRUE(device.PumpUntilIdle());
        device.Play(7, CollectableType::gem);
        // Copied while the device still lives, so the files show what the saves had written by
        // themselves and nothing that closing the device might add.
        std::filesystem::copy(device.folder.path, folder.path,
                              std::filesystem::copy_options::recursive);
    }
    // The next start on that folder, the server still down, has the progress.
    GameState store;
    store.Start(folder.path);
    EXPECT_EQ(store.GameProgress()->CurrentScores(), std::vector<int32_t>{7});
    EXPECT_TRUE(store.UnlockData()->CollectableUnlocked(CollectableType::gem));
}

TEST(NetworkedSaveLoad, SavesOfOneDocumentGoOneAtATimeAndTheLastOneLands) {
    NginxSaveServer server;
    Device device(server.LocationUrl());
    device.Start();
    ASSERT_TRUE(device.PumpUntilInStep());
    // Start-up may have sent documents already, so the test compares with this count and not with
    // zero.
    const size_t before = device.faulty.Sent().size();
    // While PUTs are held, the save of 1 point stays in flight and the saves of 2 to 5 have to
    // wait. After the release one more PUT carries the 5, which makes two in all.
    device.faulty.Hold("PUT");
    for (int points = 1; points <= 5; ++points) {
        device.store.UnlockData()->purchasePoints = points;
        device.store.SaveData(device.store.UnlockData());
    }
    device.faulty.Release("PUT");
    ASSERT_TRUE(device.PumpUntilInStep());
    // The first went at once; the next four were folded into the newest.
    ASSERT_EQ(device.faulty.Sent().size(), before + 2);
    EXPECT_EQ(StoredUnlocks(server)->purchasePoints, 5);
}

TEST(NetworkedSaveLoad, AFailedSaveIsSentAgain) {
    NginxSaveServer server;
    Device device(server.LocationUrl());
    device.Start();
    ASSERT_TRUE(device.PumpUntilInStep());
    // Created after the device is in step, so the warnings counted at the end come from the saves
    // and not from the loads.
    LogCapture log;
    device.faulty.Spoil("PUT", {false, 503, "", "PUT: HTTP error 503", ""}, 1);
    // Status 200 alone does not make a save successful: a sign-in page in the body is treated as a
    // failure. With the 503 above, that makes three failed PUTs and three warnings.
    device.faulty.Spoil("PUT", Reply(200, "<html>Sign in</html>"), 2);
    device.Play(4, CollectableType::flower);
    ASSERT_TRUE(device.PumpUntilInStep());
    EXPECT_TRUE(StoredUnlocks(server)->CollectableUnlocked(CollectableType::flower));
    EXPECT_EQ(log.Count(LogLevel::warning), 3);
}

TEST(NetworkedSaveLoad, TwoPlayersOnOneServerKeepSeparateProgress) {
    NginxSaveServer server;
    const std::string ann = "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                      bob = "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb";
    // The key is part of the URL, so each player has a separate set of documents on the one
    // server.
    Device first(server.LocationUrl(ann)), second(server.LocationUrl(bob));
    first.Start();
    second.Start();
    ASSERT_TRUE(first.PumpUntilInStep() && second.PumpUntilInStep());
    first.Play(11, CollectableType::gem);
    second.Play(2, CollectableType::cake);
    ASSERT_TRUE(first.PumpUntilInStep() && second.PumpUntilInStep());
    // The whole list is compared: seashell, which everyone starts with, and the player's own
    // purchase. A set leaking over from the other player would make it longer.
    EXPECT_EQ(StoredUnlocks(server, ann)->unlockedTypes,
              (std::vector{CollectableType::seashell, CollectableType::gem}));
    EXPECT_EQ(StoredUnlocks(server, bob)->unlockedTypes,
              (std::vector{CollectableType::seashell, CollectableType::cake}));
    EXPECT_EQ(StoredProgress(server, ann)->ScoreForCollectable(CollectableType::seashell),
              std::vector<int32_t>{11});
    EXPECT_EQ(StoredProgress(server, bob)->ScoreForCollectable(CollectableType::seashell),
              std::vector<int32_t>{2});
}

TEST(NetworkedSaveLoad, OnePlayerOnTwoDevicesEndsWithTheUnion) {
    NginxSaveServer server;
    const std::string unreachable =
        "http://127.0.0.1:" + std::to_string(testsupport::UnusedPort()) + "/{0}.php";
    testsupport::TempDirectory phone, laptop;
    // Each device plays on its own first (no server reachable), then both meet the server twice.
    auto run = [&](const std::filesystem::path& folder, const std::string& location, auto&& play,
                   std::chrono::milliseconds flush = 3000ms) {
        Device device(location);
        std::filesystem::copy(folder, device.folder.path, std::filesystem::copy_options::recursive);
        device.Start();
        // Settled, not in step: on the unreachable address the loads fail, and the game goes on
        // with the local copy.
        EXPECT_TRUE(device.PumpUntil([&] { return device.network->Settled(); }));
        play(device);
        // The offline visits pass 0ms, as there is no server worth waiting for; the others give
        // their documents up to three seconds to get across.
        device.network->Flush(flush);
        std::filesystem::copy(device.folder.path, folder,
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
        return device.store.UnlockData()->purchasePoints;
    };
    run(
        phone.path, unreachable,
        [](Device& d) {
            d.Play(9, CollectableType::gem);
            d.store.GameProgress()->SeenTutorial(TutorialType::collection);
            d.store.SaveData(d.store.GameProgress());
        },
        0ms);
    run(
        laptop.path, unreachable,
        [](Device& d) {
            d.Play(5, CollectableType::art);
            d.Play(30, CollectableType::art);
        },
        0ms);
    // Two rounds are needed. In the first the phone uploads its progress and the laptop merges and
    // uploads the union, but the phone was gone by then; it gets the laptop's part in the second.
    for (int round = 0; round < 2; ++round) {
        run(phone.path, server.LocationUrl(), [](Device&) {});
        run(laptop.path, server.LocationUrl(), [](Device&) {});
    }
    // Each device keeps its own order and adds the other's at the end.
    for (const auto& folder : {phone.path, laptop.path}) {
        GameState store;
        store.Start(folder);
        auto unlocked = store.UnlockData()->unlockedTypes;
        std::sort(unlocked.begin(), unlocked.end());
        EXPECT_EQ(unlocked, (std::vector{CollectableType::seashell, CollectableType::gem,
                                         CollectableType::art}));
        // The phone earned 9 and the laptop 5 + 30 = 35, so the merge keeps 35 and does not add up
        // to 44.
        EXPECT_EQ(store.UnlockData()->purchasePoints, 35) << "the larger balance";
        auto scores = store.GameProgress()->ScoreForCollectable(CollectableType::seashell);
        std::sort(scores.begin(), scores.end());
        // Each score is there once, although both devices met the server twice: merging scores
        // that are already present does not add them again.
        EXPECT_EQ(scores, (std::vector<int32_t>{5, 9, 30}));
        EXPECT_TRUE(store.GameProgress()->HasSeenTutorial(TutorialType::collection));
    }
    EXPECT_EQ(StoredUnlocks(server)->purchasePoints, 35);
}

TEST(NetworkedSaveLoad, ServerThatNeverAnswersTimesOut) {
    testsupport::SilentServer silent;
    LogCapture log;
    // 300ms is the request timeout. The delays of 10s are longer than the five seconds the pump
    // allows, so the six warnings are one timeout for each start-up load, with no retries among
    // them.
    Device device(silent.LocationUrl(), false, {300ms, 10s, 10s, 10s});
    device.Start();
    ASSERT_TRUE(device.PumpUntil([&] { return device.network->Settled(); }))
        << "the requests hung instead of timing out";
    EXPECT_EQ(log.Count(LogLevel::warning), 6);
    EXPECT_TRUE(log.Contains("timed out after"))
        << "curl words the timeout with the milliseconds it measured";
    // With neither a server nor a local copy the store still ends up with a document, so the game
    // can start.
    EXPECT_TRUE(device.store.GameProgress());
}

TEST(NetworkedSaveLoad, DeconstructStopsRequestsInFlight) {
    testsupport::SilentServer silent;
    Device device(silent.LocationUrl(), false, {300ms, 10s, 10s, 10s});
    device.Start();
    // One load for each of the six documents, all started inside Start() before any frame.
    EXPECT_EQ(device.network->PendingCount(), 6u);
    device.network->Deconstruct();
    // Asked of the curl client itself, beneath the wrapper, to see that the transfers were
    // cancelled and not just forgotten by the back end.
    EXPECT_EQ(device.http.PendingCount(), 0u);
    device.network->Pump();
    // Still null: no completion ran for a cancelled load, neither while it was cancelled nor in
    // the frame after.
    EXPECT_FALSE(device.store.GameProgress());
}

TEST(NetworkedSaveLoad, OversizedReplyFailsInsteadOfFillingMemory) {
    NginxSaveServer server;
    // One byte over the limit, the smallest body that has to be refused.
    server.Store("gameData", std::string(CurlHttpClient::kMaxBodyBytes + 1, ' '));
    LogCapture log;
    Device device(server.LocationUrl(), false);
    device.Start();
    ASSERT_TRUE(device.PumpUntil([&] { return device.network->Settled(); }));
    EXPECT_TRUE(log.Contains("gameData.php: the reply is larger than"));
    ASSERT_TRUE(device.store.GameProgress());
    // The refused reply left nothing to read, so this is the default progress with its eight score
    // lists.
    EXPECT_EQ(device.store.GameProgress()->scores.size(), 8u);
}

namespace {
// A client whose requests cannot even start.
class RefusingHttpClient final : public IHttpClient {
  public:
    // Throws to the caller and does not use the completion, which is a different path through the
    // back end from a request that starts and then fails.
    HttpRequestId Get(const std::string&, HttpPrecondition, std::chrono::milliseconds,
                      Completion) override {
        Refuse();
    }
    HttpRequestId Put(const std::string&, std::string, std::string, HttpPrecondition,
                      std::chrono::milliseconds, Completion) override {
        Refuse();
    }
    void Cancel(HttpRequestId) override {}
    void Pump() override {}
    size_t PendingCount() const override { return 0; }

  private:
    // Being [[noreturn]] tells the compiler that Get and Put do not reach their end, where they
    // would otherwise owe a request id.
    [[noreturn]] static void Refuse() { throw std::runtime_error("no network here"); }
};
}  // namespace

TEST(NetworkedSaveLoad, RequestThatCannotStartIsLoggedAndNeverPassedOn) {
    RefusingHttpClient http;
    LogCapture log;
    GameState store;
    auto backEnd = std::make_unique<NetworkedSaveLoad>(http, "http://127.0.0.1:9/{0}.php");
    backEnd->Construct(store);
    store.Start(std::move(backEnd));
    // True without a single Pump(): the failed starts are dealt with inside Start(), and the
    // documents are in place when it returns.
    EXPECT_TRUE(store.DocumentsReady());
    EXPECT_NO_THROW(store.SaveData(store.UnlockData()));
    EXPECT_EQ(log.Count(LogLevel::warning), 6) << "one per load; the save waits for its load";
}
