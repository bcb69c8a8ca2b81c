/*
 * Starts the Game scene headless on a store whose back end talks to a test server through a client
 * that can hold requests back. With GET held the flow must stay null; once it is released the flow
 * must begin with the server's 80 points already loaded. The same steps run with and without a
 * file copy in the data folder, and the log is checked after the app is gone.
 */
#include <gtest/gtest.h>

#include "app/runner/App.h"
#include "app/runner/HeadlessDriver.h"
#include "persistence/FaultyHttpClient.h"
#include "persistence/FileSaveLoad.h"
#include "persistence/GameStateComponent.h"
#include "persistence/NetworkedSaveLoad.h"
#include "persistence/NginxSaveServer.h"
#include "persistence/TempDirectory.h"
#include "platform/backends/desktop/CurlHttpClient.h"
#include "platform/core/Log.h"

namespace twinless::test {

// A first start of the game scene on a save server that is slow to answer, with the device's copy
// beside it and without: the flow waits for the documents, and nothing that starts with it finds a
// document missing.
TEST(NetworkedStart, TheGameScenesFlowWaitsForTheServersDocuments) {
    for (bool localCopy : {true, false}) {
        SCOPED_TRACE(localCopy ? "with a local copy" : "server only");
        testsupport::NginxSaveServer server;
        server.Store("unlocked", R"({"unlockedTypes":[0,1,2],"purchasePoints":80})");
        testsupport::TempDirectory folder;
        CurlHttpClient http;
        testsupport::FaultyHttpClient faulty(http);
        // Held before the app exists, so no GET sent during its start can be answered early.
        faulty.Hold("GET");
        LogCapture log;
        {
            // The block ends the app and driver before the log check, so messages logged while
            // they close are captured too.
            AppOptions options;
            options.storeBackEnd = [&](GameState& store) -> std::unique_ptr<ISaveLoad> {
                auto networked = std::make_unique<NetworkedSaveLoad>(faulty, server.LocationUrl());
                networked->Construct(store);
                if (localCopy) {
                    networked->UseLocalCopy([&](IGameState& delivery) {
                        return MakeFileSaveLoad(delivery, folder.path);
                    });
                }
                return networked;
            };
            options.scene = "Game";
            options.dataDir = folder.path.string();
            options.seed = 5;
            App app(options);
            HeadlessDriver driver(app);
            auto state = [&] { return nlohmann::json::parse(driver.Execute("state")); };
            driver.Execute("frames 30");
            EXPECT_TRUE(state()["flow"].is_null()) << "the flow began before the server answered";

            faulty.Release("GET");
            // At most 500 waits of 0.02, 10 seconds in all; a flow that never begins then fails
            // the expectation below instead of looping for good.
            for (int i = 0; i < 500 && state()["flow"].is_null(); ++i) driver.Execute("wait 0.02");
            auto started = state();
            EXPECT_EQ(started["flow"], "start");
            EXPECT_EQ(started["points"], 80)
                << "the server's progress is there when the flow begins";
            driver.Execute("wait 1");
            RequireStore(app.GetEngine()).FlushSaves();
        }
        EXPECT_FALSE(log.Contains("There was an issue updating"));
    }
}

}  // namespace twinless::test
