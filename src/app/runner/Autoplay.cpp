#include "app/runner/Autoplay.h"

#include <unistd.h>
#include <cstdlib>
#include <fstream>
#include <ostream>
#include <string>

#include "app/runner/HeadlessDriver.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/StopSignal.h"

namespace twinless {

namespace {

long ResidentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    if (!(statm >> size >> resident)) return -1;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// The player's own dice, apart from the game's random sequence.
Pcg32 dice(0x5eed5eedULL);
int Roll(int below) {
    return int(dice.Bounded(uint32_t(below)));
}

nlohmann::ordered_json State(HeadlessDriver& driver) {
    return nlohmann::ordered_json::parse(driver.Execute("state"));
}

// A first-time tutorial stops the clock until it has been read: page through it like a player.
void ReadTutorials(HeadlessDriver& driver, const nlohmann::ordered_json& state) {
    if (!state.contains("tutorial")) return;
    const nlohmann::ordered_json& tutorial = state["tutorial"];
    driver.Execute(tutorial["continue"].get<bool>() ? "tap-menu Panel/Buttons/Continue"
                                                    : "tap-menu Panel/Buttons/Next");
    driver.RunFrames(15);  // the next page, or the menu closing
}

// The games are played in the game scene: from the main menu the player taps play, as anyone would.
void GoToGame(HeadlessDriver& driver) {
    const std::string scene = State(driver)["scene"];
    if (scene == "Game") return;
    if (scene == "MainMenu") {
        driver.Execute("wait 0.6");  // the buttons show once the title has dropped in
        driver.Execute("tap Canvas/Safe/Buttons/Play");
    } else {
        driver.Execute("scene Game");
    }
}

}  // namespace

int Autoplay(HeadlessDriver& driver, int games, std::ostream& report) {
    LogCapture errors;
    int played = 0;
    long residentAt100 = -1;
    long residentAtEnd = -1;
    // A game that has not ended after this much play is reported rather than waited for forever.
    const int maxFramesPerGame = 60 * 60 * 10;
    GoToGame(driver);
    for (; played < games && !StopSignalled(); ++played) {
        int frames = 0;
        // Wait for the play stage.
        while (frames < maxFramesPerGame && !StopSignalled()) {
            nlohmann::ordered_json state = State(driver);
            ReadTutorials(driver, state);
            if (state["flow"] == "game" && !state.contains("tutorial")) break;
            driver.RunFrames(10);
            frames += 10;
        }
        while (frames < maxFramesPerGame && !StopSignalled()) {
            nlohmann::ordered_json state = State(driver);
            if (state.contains("tutorial")) {
                ReadTutorials(driver, state);
                continue;
            }
            if (state["flow"] != "game") break;
            int score = state["play"]["score"];
            int roll = Roll(100);
            if (roll < 8) {
                driver.RunFrames(60 * 4);  // idle long enough for a hint
                frames += 240;
                continue;
            }
            // Think time grows with the score, so the clock wins in the end.
            int think = 30 + 30 * score + Roll(20);
            driver.RunFrames(think);
            frames += think;
            std::string answer = driver.Execute(roll < 20 ? "tap-twin" : "tap-unique");
            if (std::getenv("TWINLESS_AUTOPLAY_TRACE"))
                report << frames << " " << score << " " << answer << "\n";
        }
        // Results: next three times, then play again.
        while (frames < maxFramesPerGame && !StopSignalled()) {
            nlohmann::ordered_json state = State(driver);
            ReadTutorials(driver, state);
            if (state["flow"] == "results" && !state.contains("tutorial")) break;
            driver.RunFrames(10);
            frames += 10;
        }
        if (StopSignalled()) break;
        if (frames >= maxFramesPerGame) {
            Log::Error("Autoplay: a game did not reach its results in time (stage " +
                       State(driver)["flow"].dump() + ", score " +
                       State(driver)["play"]["score"].dump() + ")");
            break;
        }
        for (const char* step :
             {"tap Canvas/NavArea/Nav/Next", "wait 0.4", "tap Canvas/NavArea/Nav/Next", "wait 0.4",
              "tap Canvas/NavArea/Nav/Next", "wait 0.4", "tap Canvas/NavArea/Nav/PlayAgain"}) {
            driver.Execute(step);
        }
        if (played + 1 == 100) residentAt100 = ResidentKilobytes();
    }
    residentAtEnd = ResidentKilobytes();
    int errorCount = errors.Count(LogLevel::error);
    report << "{\"games\":" << played << ",\"errors\":" << errorCount
           << ",\"residentKbAt100\":" << residentAt100 << ",\"residentKbAtEnd\":" << residentAtEnd
           << "}\n";
    for (const LogEntry& entry : errors.entries) {
        if (entry.level == LogLevel::error) report << "error: " << entry.text << '\n';
    }
    return errorCount == 0 && played == games ? 0 : 1;
}

}  // namespace twinless
