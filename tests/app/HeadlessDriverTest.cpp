#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "persistence/TempDirectory.h"

namespace {

// Runs the real `twinless --headless` with the given commands on stdin; returns its answers.
// The game keeps its documents in a data folder of the run's own.
std::vector<nlohmann::json> RunDriver(const std::vector<std::string>& commands,
                                      const std::string& options = "") {
    auto dir =
        std::filesystem::temp_directory_path() / ("twinless-driver-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "data");
    {
        std::ofstream in(dir / "in.txt");
        for (const auto& c : commands) in << c << '\n';
    }
    std::string command = std::string(TWINLESS_APP_PATH) + " --headless --data-dir " +
                          (dir / "data").string() + " " + options + " < " +
                          (dir / "in.txt").string() + " > " + (dir / "out.txt").string() + " 2> " +
                          (dir / "err.txt").string();
    int status = std::system(command.c_str());
    EXPECT_EQ(status, 0) << command;
    std::ifstream out(dir / "out.txt");
    std::vector<nlohmann::json> answers;
    std::string line;
    while (std::getline(out, line)) answers.push_back(nlohmann::json::parse(line));
    std::filesystem::remove_all(dir);
    return answers;
}

// The main menu's exit question, opened by back and closed by a tap on its stay button.
TEST(HeadlessDriverTest, SessionTapsAButtonByPathAndReadsState) {
    auto answers = RunDriver({"state", "back", "tap Canvas/Menus/ExitGameMenu/Panel/Buttons/Stay",
                              "wait 0.5", "state", "quit", "state"},
                             "--seed 7 --scene MainMenu");
    ASSERT_EQ(answers.size(), 6u);  // nothing is read after quit
    EXPECT_EQ(answers[0]["scene"], "MainMenu");
    EXPECT_EQ(answers[0]["frame"], 0);
    EXPECT_EQ(answers[2]["ok"], true);
    EXPECT_EQ(answers[2]["hit"], "Canvas/Menus/ExitGameMenu/Panel/Buttons/Stay");
    const auto& state = answers[4];
    EXPECT_EQ(state["frame"], 2 + 30);
    EXPECT_NEAR(state["time"].get<double>(), 32.0 / 60, 1e-3);
    // The title is drawn art and the closed question took its label with it: the daily button's
    // and the player's progress are the ones left.
    ASSERT_TRUE(state.contains("labels"));
    EXPECT_EQ(state["labels"].size(), 2u);
    EXPECT_TRUE(state["labels"].contains("daily"));
    EXPECT_TRUE(state["labels"].contains("progress"));
    EXPECT_EQ(state["menus"], nlohmann::json::array());
    ASSERT_TRUE(state["sounds"].is_array());
    EXPECT_EQ(state["sounds"].back()["sound"], "menuNegitive");
    EXPECT_TRUE(state["log"].is_array());
    EXPECT_FALSE(state.contains("board"));  // members that do not apply are left out
    EXPECT_EQ(answers[5], nlohmann::json({{"ok", true}}));
}

TEST(HeadlessDriverTest, BadCommandsAnswerAnErrorAndTheRunGoesOn) {
    auto answers =
        RunDriver({"dance", "", "frames", "frames x", "frames -1", "wait soon",
                   "tap Canvas/Nowhere", "scene Nowhere", "screenshot", "frames 3", "state"});
    ASSERT_EQ(answers.size(), 11u);
    for (size_t i = 0; i < 9; ++i) {
        EXPECT_TRUE(answers[i].contains("error")) << i << ": " << answers[i].dump();
        EXPECT_TRUE(answers[i]["error"].is_string());
    }
    EXPECT_EQ(answers[0]["error"], "unknown command \"dance\"");
    // The tap waited a second of frames for a node that might have been appearing.
    EXPECT_EQ(answers[9]["frame"], 60 + 3);
    EXPECT_EQ(answers[10]["frame"], 60 + 3);
}

TEST(HeadlessDriverTest, PausingAndBackAreAcceptedAndUnknownScenesRefusedAtStart) {
    auto answers = RunDriver({"pause-app", "resume-app", "back", "scene Credits", "state"});
    ASSERT_EQ(answers.size(), 5u);
    EXPECT_EQ(answers[3]["scene"], "Credits");
    EXPECT_EQ(answers[4]["frame"], 4);
    std::string command =
        std::string(TWINLESS_APP_PATH) + " --headless --scene Nowhere < /dev/null > /dev/null 2>&1";
    EXPECT_NE(std::system(command.c_str()), 0);
    command = std::string(TWINLESS_APP_PATH) + " --headless --seed -4 < /dev/null > /dev/null 2>&1";
    EXPECT_NE(std::system(command.c_str()), 0);
}

TEST(HeadlessDriverTest, HelpListsEveryCommandWithItsUsage) {
    twinless::testsupport::TempDirectory data;
    auto answers = RunDriver({"help", "help me"}, "--data-dir " + (data.path / "data").string());
    ASSERT_EQ(answers.size(), 2u);
    std::map<std::string, std::string> usages;
    for (const auto& entry : answers[0]["commands"]) usages[entry["command"]] = entry["usage"];
    // The engine's commands and those the game's subsystems add, each with its arguments.
    EXPECT_EQ(usages["tap"], "tap PATH");
    EXPECT_EQ(usages["tap-menu"], "tap-menu PATH");
    EXPECT_EQ(usages["tap-unique"], "tap-unique");
    EXPECT_EQ(usages["help"], "help");
    for (const auto& [command, usage] : usages) EXPECT_EQ(usage.rfind(command, 0), 0u) << usage;
    EXPECT_TRUE(answers[1].contains("error"));
}

TEST(HeadlessDriverTest, ATapWaitsUpToASecondForItsNodeToShow) {
    twinless::testsupport::TempDirectory data;
    // The main menu's buttons show once its title has dropped in, a few frames after the start.
    auto answers = RunDriver(
        {"tap Canvas/Safe/Buttons/Play", "state", "tap Canvas/Safe/Nowhere", "state", "quit"},
        "--data-dir " + (data.path / "data").string());
    ASSERT_EQ(answers.size(), 5u);
    EXPECT_EQ(answers[0]["hit"], "Canvas/Safe/Buttons/Play") << answers[0].dump();
    EXPECT_EQ(answers[1]["scene"], "Game");
    const int tapped = answers[1]["frame"];
    EXPECT_GT(tapped, 1);   // it waited for the button...
    EXPECT_LT(tapped, 60);  // ...no longer than the button took to show
    EXPECT_EQ(answers[2]["error"], "no node at \"Canvas/Safe/Nowhere\"");
    EXPECT_EQ(answers[3]["frame"], tapped + 60);
}

// A first game opens the rules' tutorial over the dealt board: every tap command is still made,
// and answers an error naming what took it and the frame, never an ok a script could count.
TEST(HeadlessDriverTest, TapsThatATutorialTakesAnswerAnError) {
    twinless::testsupport::TempDirectory data;
    const std::vector<std::string> taps = {"tap-unique", "tap-piece 0", "tap-twin",
                                           "tap Canvas/Safe/HelpButton",
                                           "tap-at Canvas/Safe/HelpButton 0.5 0.5"};
    std::vector<std::string> commands = {"tap Canvas/Safe/Buttons/Play", "wait 2"};
    commands.insert(commands.end(), taps.begin(), taps.end());
    commands.insert(commands.end(), {"state", "quit"});
    auto answers = RunDriver(commands, "--seed 3 --data-dir " + (data.path / "data").string());
    ASSERT_EQ(answers.size(), commands.size());
    int frame = answers[1]["frame"];
    for (size_t i = 0; i < taps.size(); ++i) {
        const auto& answer = answers[2 + i];
        SCOPED_TRACE(taps[i] + ": " + answer.dump());
        EXPECT_FALSE(answer.contains("ok"));
        ASSERT_TRUE(answer["hit"].is_string());
        const std::string hit = answer["hit"];
        EXPECT_EQ(hit.rfind("Canvas/Menus/", 0), 0u);
        EXPECT_EQ(answer["frame"], ++frame);
        const std::string error = answer["error"];
        EXPECT_NE(error.find("was taken by " + hit + " (frame " + std::to_string(frame) + ")"),
                  std::string::npos);
    }
    const auto& state = answers[2 + taps.size()];
    EXPECT_EQ(state["frame"], frame);
    EXPECT_EQ(state["play"]["score"], 0);
    EXPECT_TRUE(state["labels"].contains("tutorialTitle"));
}

}  // namespace
