// The game's command line as a player meets it: wrong invocations, and what a normal start prints.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>

#include "persistence/TempDirectory.h"
#include "support/TestSupport.h"

using namespace twinless;

namespace {

// Counts line breaks, not lines: "a\nb" gives 1, and a message without a closing line break gives
// 0.
size_t LineCount(const std::string& text) {
    return size_t(std::count(text.begin(), text.end(), '\n'));
}

// The game run through env, without a display and with the given variables (NAME=VALUE).
test::ProcessResult Game(const std::vector<std::string>& args, const std::string& input = "",
                         const std::vector<std::string>& variables = {}) {
    // Order matters to env: its -u options come first, then NAME=VALUE settings, then the program
    // and its arguments. The variables follow the fixed -u options directly, so a caller can pass
    // further "-u", "NAME" pairs there as well.
    std::vector<std::string> all{"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER"};
    all.insert(all.end(), variables.begin(), variables.end());
    all.push_back(TWINLESS_APP_PATH);
    all.insert(all.end(), args.begin(), args.end());
    return test::Run("/usr/bin/env", all, input);
}

std::vector<std::string> LogLinesAbove(const std::string& err) {
    std::vector<std::string> lines;
    std::istringstream stream(err);
    for (std::string line; std::getline(stream, line);) {
        // Searching backwards from position 0 can match only at the start of the line, so a
        // message that merely quotes "[error]" further on is not collected.
        if (line.rfind("[warning]", 0) == 0 || line.rfind("[error]", 0) == 0) lines.push_back(line);
    }
    return lines;
}

}  // namespace

TEST(GameCommandLine, WrongInvocationsSayWhatIsWrongInOneLineAndMakeNoDataFolder) {
    testsupport::TempDirectory directory;
    // Only a path: the test does not create this folder, so its presence at the end would mean
    // that a refused start had made it.
    const std::string data = (directory.path / "data").string();
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        std::string mentions;
    };
    // Wrong or missing option values exit with 2; a scene name that does not exist exits with 1.
    // Each case also names a piece of text that the single error line must contain, so a start
    // refused for another reason does not pass.
    const std::vector<Case> cases{
        {{"--bogus", "--data-dir", data}, 2, "'--bogus'"},
        {{"--headless", "--data-dir", ""}, 2, "--data-dir"},
        {{"--headless", "--data-dir"}, 2, "--data-dir"},
        {{"--headless", "--data-dir", TWINLESS_APP_PATH}, 2, "is a file"},
        {{"--headless", "--data-dir", data, "--assets-dir", data + "/nowhere"}, 2, "--assets-dir"},
        {{"--headless", "--data-dir", data, "--seed", "-4"}, 2, "--seed"},
        {{"--headless", "--data-dir", data, "--language", "tlh"}, 2, "no texts"},
        {{"--data-dir", data, "--autoplay", "3"}, 2, "--headless"},
        {{"--headless", "--data-dir", data, "--frames", "3"}, 2, "need the window"},
        {{"--headless", "--data-dir", data, "--scene", "Nowhere"}, 1, "Nowhere"},
        // The window without a display: said before the window or the sound device is tried.
        {{"--data-dir", data}, 2, "no display"},
    };
    for (const Case& c : cases) {
        auto result = Game(c.args);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.mentions;
        EXPECT_EQ(LineCount(result.err), 1u) << result.err;
        EXPECT_NE(result.err.find(c.mentions), std::string::npos) << result.err;
        EXPECT_TRUE(result.out.empty()) << result.out;
    }
    // Nowhere to keep progress: neither HOME nor XDG_DATA_HOME, and no --data-dir.
    auto homeless = Game({"--headless"}, "quit\n", {"-u", "HOME", "-u", "XDG_DATA_HOME"});
    // The input's "quit" would end a session that did start with 0, so 2 shows that the start
    // itself was refused.
    EXPECT_EQ(homeless.exitCode, 2);
    EXPECT_EQ(LineCount(homeless.err), 1u) << homeless.err;
    EXPECT_NE(homeless.err.find("--data-dir"), std::string::npos) << homeless.err;
    // Checked once after all the runs: a folder left behind by any of them would show here.
    EXPECT_TRUE(std::filesystem::is_empty(directory.path));
}

TEST(GameCommandLine, AFirstAndAReturningStartWarnOfNothing) {
    testsupport::TempDirectory directory;
    const std::string data = (directory.path / "data").string();
    // Visits three scenes and reads the state in each, so that log entries reported there are
    // checked as well as those on stderr.
    const std::string commands =
        "wait 1\nstate\nscene Game\nwait 2\nstate\nscene Collection\nwait 1\nstate\nquit\n";
    // Both rounds use the same data folder. The first finds no documents; at its end the test
    // writes them, and the second round starts from those.
    for (const char* start : {"first", "returning"}) {
        SCOPED_TRACE(start);
        // The first in a language the game has no texts in, which is English then, not a warning.
        const std::string language =
            std::string(start) == "first" ? "LANG=de_DE.UTF-8" : "LANG=fr_FR.UTF-8";
        auto run = Game({"--headless", "--data-dir", data, "--seed", "3"}, commands, {language});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(LogLinesAbove(run.err), std::vector<std::string>{}) << run.err;
        std::istringstream out(run.out);
        for (std::string line; std::getline(out, line);) {
            nlohmann::json answer = nlohmann::json::parse(line);  // nothing but JSON on stdout
            // An answer without a "log" member gives an empty array here and passes.
            for (const auto& entry : answer.value("log", nlohmann::json::array())) {
                EXPECT_EQ(entry["level"], "message") << entry.dump();
            }
        }
        if (std::string(start) == "first") {
            // The missing files of a first start are told, as messages.
            EXPECT_NE(
                run.err.find("[message] error on path gameData: Path gameData does not exisit"),
                std::string::npos);
            // Each pair is a document's name and its JSON text; the name becomes the file
            // data/NAME.dat. The documents go through the command line tool's "save write", which
            // takes the text on its standard input, so the test need not know how a saved file is
            // laid out.
            const std::vector<std::pair<std::string, std::string>> returning{
                {"gameData",
                 R"({"seenTutorials":[{"seen":true,"tutorialType":0}],"selectedType":0,"scores":[]})"},
                {"playerSettings", R"({"soundVolume":0.3,"musicVolume":0.5})"},
                {"CollectionData", R"({"collectedCollectables":[]})"},
                {"unlocked", R"({"unlockedTypes":[0],"purchasePoints":20})"},
                {"accessSettings", R"({"colorSymbols":true,"relaxedPace":false})"},
                {"statistics", R"({"sets":[{"type":0,"scores":[{"score":3,"count":1}]}]})"}};
            for (const auto& [name, text] : returning) {
                auto written = test::Run(TWINLESS_CLI_PATH,
                                         {"save", "write", data + "/" + name + ".dat"}, text);
                ASSERT_EQ(written.exitCode, 0) << written.err;
            }
        } else {
            // The spelling has to match what the game prints. Were the message reworded, this
            // check would pass without testing anything; the first round's search for the same
            // words is what would fail and show it.
            EXPECT_EQ(run.err.find("does not exisit"), std::string::npos) << run.err;
        }
    }
}
