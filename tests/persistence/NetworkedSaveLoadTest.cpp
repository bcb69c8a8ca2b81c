#include "persistence/NetworkedSaveLoad.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "persistence/GameState.h"
#include "persistence/NginxSaveServer.h"
#include "platform/backends/sdl/CurlHttpClient.h"
#include "platform/core/Log.h"
#include "platform/io/AtomicFile.h"

using namespace twinless;
using namespace std::chrono_literals;
using testsupport::NginxSaveServer;

namespace {

// A store on the networked back-end, pumped the way the engine does it: once a frame.
class NetworkedStore {
public:
    explicit NetworkedStore(const std::string& locationUrl, std::chrono::milliseconds timeout = IHttpClient::kDefaultTimeout) {
        auto backEnd = std::make_unique<NetworkedSaveLoad>(http, locationUrl, timeout);
        backEnd->Construct(store);
        network = backEnd.get();
        saveLoad = std::move(backEnd);
    }

    void Start() { store.Start(std::move(saveLoad)); }

    // Frames until nothing is in flight; false when that takes longer than `limit`.
    bool PumpUntilIdle(std::chrono::milliseconds limit = 5000ms) {
        auto deadline = std::chrono::steady_clock::now() + limit;
        while (network->PendingCount() > 0) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            network->Pump();
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }

    CurlHttpClient http;
    GameState store;
    NetworkedSaveLoad* network = nullptr;

private:
    std::unique_ptr<NetworkedSaveLoad> saveLoad;
};

}  // namespace

TEST(NetworkedSaveLoad, SavedDocumentComesBackAndMissingOnesBecomeDefaults) {
    NginxSaveServer server;
    LogCapture log;
    {
        NetworkedStore writer(server.LocationUrl());
        auto unlocks = UnlockData::_DefaultValue();
        unlocks->purchasePoints = 42;
        unlocks->UnlockCollectable(CollectableType::tea);
        writer.network->Save(unlocks.get());
        ASSERT_TRUE(writer.PumpUntilIdle());
        EXPECT_EQ(log.Count(LogLevel::error), 0);
    }
    EXPECT_EQ(ReadWholeFile(server.StoredFile("unlocked")), R"({"unlockedTypes":[0,6],"purchasePoints":42})");

    NetworkedStore reader(server.LocationUrl());
    int heardUnlocks = 0;
    reader.store.AddUnlockDataUpdate([&](std::shared_ptr<UnlockData>) { ++heardUnlocks; });
    reader.Start();
    EXPECT_FALSE(reader.store.UnlockData()) << "a load completes frames later, never inside Load";
    ASSERT_TRUE(reader.PumpUntilIdle());
    ASSERT_TRUE(reader.store.UnlockData());
    EXPECT_EQ(reader.store.UnlockData()->purchasePoints, 42);
    EXPECT_TRUE(reader.store.UnlockData()->CollectableUnlocked(CollectableType::tea));
    EXPECT_EQ(heardUnlocks, 1);
    // The other three are not on the server: each 404 is logged and the default installed.
    ASSERT_TRUE(reader.store.GameProgress());
    ASSERT_TRUE(reader.store.PlayerSettings());
    ASSERT_TRUE(reader.store.CollectionData());
    EXPECT_EQ(reader.store.PlayerSettings()->soundVolume, 0.3f);
    EXPECT_TRUE(log.Contains("GET " + reader.network->AddressFor("gameData") + ": HTTP error 404"));
    EXPECT_EQ(log.Count(LogLevel::error), 3);
}

TEST(NetworkedSaveLoad, ReplyThatIsNoDocumentGivesTheDefaultAndOutOfRangeValuesAreRepaired) {
    NginxSaveServer server;
    CurlHttpClient http;
    bool stored = false;
    http.Put(NetworkedSaveLoad(http, server.LocationUrl()).AddressFor("playerSettings"), "not json", "application/json",
             2000ms, [&](const HttpResponse& response) { stored = response.succeeded; });
    http.Put(NetworkedSaveLoad(http, server.LocationUrl()).AddressFor("gameData"), R"({"selectedType":9})",
             "application/json", 2000ms, [&](const HttpResponse&) {});
    for (int frame = 0; frame < 5000 && http.PendingCount() > 0; ++frame) {
        http.Pump();
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_TRUE(stored);

    LogCapture log;
    NetworkedStore reader(server.LocationUrl());
    reader.Start();
    ASSERT_TRUE(reader.PumpUntilIdle());
    ASSERT_TRUE(reader.store.PlayerSettings());
    EXPECT_EQ(reader.store.PlayerSettings()->musicVolume, 0.8f);
    EXPECT_TRUE(log.Contains("error on path playerSettings: "));
    ASSERT_TRUE(reader.store.GameProgress());
    EXPECT_EQ(reader.store.GameProgress()->selectedType, CollectableType::seashell);
    EXPECT_NO_THROW(reader.store.GameProgress()->CurrentScores());
}

TEST(NetworkedSaveLoad, ServerDownFailsEachRequestWithALogLine) {
    LogCapture log;
    NetworkedStore store("http://127.0.0.1:" + std::to_string(testsupport::UnusedPort()) + "/{0}.php");
    store.Start();
    store.network->Save(UnlockData::_DefaultValue().get());
    ASSERT_TRUE(store.PumpUntilIdle());
    EXPECT_EQ(log.Count(LogLevel::error), 5);
    EXPECT_TRUE(log.Contains("PUT http://127.0.0.1:"));
    ASSERT_TRUE(store.store.UnlockData());
    EXPECT_EQ(store.store.UnlockData()->unlockedTypes, std::vector<CollectableType>{CollectableType::seashell});
}

TEST(NetworkedSaveLoad, ServerThatNeverAnswersTimesOut) {
    testsupport::SilentServer silent;
    LogCapture log;
    NetworkedStore store(silent.LocationUrl(), 300ms);
    store.Start();
    ASSERT_TRUE(store.PumpUntilIdle(5000ms)) << "the requests hung instead of timing out";
    EXPECT_EQ(log.Count(LogLevel::error), 4);
    EXPECT_TRUE(log.Contains("timed out after")) << "curl words the timeout with the milliseconds it measured";
    EXPECT_TRUE(store.store.GameProgress());
}

TEST(NetworkedSaveLoad, DeconstructStopsRequestsInFlight) {
    testsupport::SilentServer silent;
    NetworkedStore store(silent.LocationUrl(), 300ms);
    store.Start();
    EXPECT_EQ(store.network->PendingCount(), 4u);
    store.network->Deconstruct();
    EXPECT_EQ(store.http.PendingCount(), 0u);
    store.network->Pump();
    EXPECT_FALSE(store.store.GameProgress());
}

TEST(NetworkedSaveLoad, OversizedReplyFailsInsteadOfFillingMemory) {
    NginxSaveServer server;
    WriteFileAtomically(server.StoredFile("gameData"), std::string(CurlHttpClient::kMaxBodyBytes + 1, ' '));
    LogCapture log;
    NetworkedStore store(server.LocationUrl());
    store.Start();
    ASSERT_TRUE(store.PumpUntilIdle());
    EXPECT_TRUE(log.Contains("gameData.php: the reply is larger than"));
    ASSERT_TRUE(store.store.GameProgress());
    EXPECT_EQ(store.store.GameProgress()->scores.size(), 8u);
}

namespace {
// A client whose requests cannot even start.
class RefusingHttpClient final : public IHttpClient {
public:
    HttpRequestId Get(const std::string&, std::chrono::milliseconds, Completion) override { Refuse(); }
    HttpRequestId Put(const std::string&, std::string, std::string, std::chrono::milliseconds, Completion) override {
        Refuse();
    }
    void Cancel(HttpRequestId) override {}
    void Pump() override {}
    size_t PendingCount() const override { return 0; }

private:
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
    EXPECT_TRUE(store.GameProgress() && store.PlayerSettings() && store.CollectionData() && store.UnlockData());
    EXPECT_NO_THROW(store.SaveData(store.UnlockData()));
    EXPECT_EQ(log.Count(LogLevel::error), 5);
}
