/*
 * Runs the command line program as a separate process and checks its output, exit codes and error
 * messages. Successful commands are read as one JSON value per line; failing ones must leave
 * standard output empty. The JSON type keeps keys in the order they were written, which the checks
 * on first keys and on dumped text rely on.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "support/TestSupport.h"

using namespace twinless;
using json = nlohmann::ordered_json;

namespace {

// A line that is not JSON makes the parser throw, so stray text in the output fails the test.
// Empty output gives an empty list.
std::vector<json> Lines(const std::string& out) {
    std::vector<json> lines;
    std::istringstream stream(out);
    for (std::string line; std::getline(stream, line);) lines.push_back(json::parse(line));
    return lines;
}

test::ProcessResult Cli(const std::vector<std::string>& args) {
    return test::Run(TWINLESS_CLI_PATH, args);
}

}  // namespace

// Two runs with the same seed must match byte for byte; the boards of the first are then checked
// one by one.
TEST(CliBoards, SeededBoardsAreReproducibleAndNumberPieceObjects) {
    auto first =
        Cli({"boards", "--set", "gem", "--difficulty", "20", "--count", "5", "--seed", "7"});
    auto second =
        Cli({"boards", "--set", "gem", "--difficulty", "20", "--count", "5", "--seed", "7"});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(first.out, second.out);
    auto boards = Lines(first.out);
    ASSERT_EQ(boards.size(), 5u);
    for (const json& board : boards) {
        const json& pieces = board["pieces"];
        EXPECT_EQ(pieces.size(), 10u);  // floor(20 / 3) + 3 pieces and the unique one
        int unique = board["uniqueIndex"];
        std::map<int, int> idCounts;
        for (const json& piece : pieces) {
            // Counts how many pieces carry each id, so that the unique piece can be shown to share
            // its id with no other.
            ++idCounts[piece["id"]];
            EXPECT_EQ(piece["values"].begin().key(), "GemShape");
        }
        EXPECT_EQ(idCounts[pieces[size_t(unique)]["id"]], 1);
        // Ids are numbered from 0 in the order the pieces appear.
        EXPECT_EQ(pieces[0]["id"], 0);
        EXPECT_TRUE(board["maker"] == "JumbleBoardMaker" || board["maker"] == "SimilarBoardMaker" ||
                    board["maker"] == "OneSharedBoardMaker");
    }
}

TEST(CliInspection, SetsDifficultyAndCombinations) {
    auto sets = Cli({"sets"});
    ASSERT_EQ(sets.exitCode, 0);
    auto lines = Lines(sets.out);
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[1]["name"], "gem");
    EXPECT_EQ(lines[1]["value"], 1);
    EXPECT_EQ(lines[1]["numVarAttributeValues"], 6);
    EXPECT_EQ(lines[1]["valueOrder"][0], "GemShape.dimond");
    EXPECT_EQ(lines[5]["attributes"][1]["visablity"], "clear");
    EXPECT_EQ(lines[7]["timerSettings"]["TotalTime"], 10);

    // Both ends of the range are included, so 35 to 36 gives two lines. The 14 pieces match
    // floor(35 / 3) + 3 and leave out the unique one.
    auto difficulty = Lines(Cli({"difficulty", "--set", "gem", "--from", "35", "--to", "36"}).out);
    ASSERT_EQ(difficulty.size(), 2u);
    EXPECT_EQ(difficulty[0], json::parse(R"({"difficulty":35,"attributeLimit":5,"numPeices":14})"));
    EXPECT_EQ(difficulty[1]["attributeLimit"], 6);
    EXPECT_EQ(Lines(Cli({"difficulty", "--set", "tea"}).out).size(), 101u);

    auto combinations = Lines(Cli({"combinations", "--set", "cake"}).out);
    ASSERT_EQ(combinations.size(), 30u);
    // Compared as text, so the order of the attributes is checked along with their values.
    EXPECT_EQ(combinations[0].dump(),
              R"({"CakeShape":"square","CakeFrosing":"vanillia","CakeFruitFlavor":"strawberry"})");
}

TEST(CliErrors, BadArgumentsNameTheArgumentAndExitTwo) {
    struct Case {
        std::vector<std::string> args;
        std::string mentions;
    };
    // Covers missing, unknown, malformed and extra arguments. The twenty-digit difficulty is
    // beyond any 64-bit integer, and the range 5 to 2 runs backwards.
    std::vector<Case> cases{
        {{}, "subcommand"},
        {{"shuffle"}, "'shuffle'"},
        {{"boards", "--set", "gems", "--difficulty", "1"}, "'gems'"},
        {{"boards", "--set", "gem"}, "--difficulty"},
        {{"boards", "--set", "gem", "--difficulty", "1", "--count", "-1"}, "--count"},
        {{"boards", "--set", "gem", "--difficulty", "x"}, "--difficulty"},
        {{"boards", "--set", "gem", "--difficulty", "99999999999999999999"}, "--difficulty"},
        {{"boards", "--set"}, "--set"},
        {{"difficulty", "--set", "gem", "--from", "5", "--to", "2"}, "--to"},
        {{"difficulty", "--set", "gem", "--colour", "red"}, "--colour"},
        {{"sets", "extra"}, "'extra'"},
    };
    for (const Case& c : cases) {
        auto result = Cli(c.args);
        EXPECT_EQ(result.exitCode, 2) << c.mentions;
        EXPECT_NE(result.err.find(c.mentions), std::string::npos) << result.err;
        // One newline means the whole complaint fits on a single line.
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
        EXPECT_TRUE(result.out.empty());
    }
}
