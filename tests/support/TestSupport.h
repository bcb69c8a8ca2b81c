#pragma once
// Small helpers shared by the tests: reading values by name and running a program.
#include <filesystem>
#include <string>
#include <vector>

#include "model/AttributeValue.h"
#include "model/CollectableState.h"

namespace twinless {
class GameState;
}

namespace twinless::test {

// Records every tutorial as seen and saves: for scene tests that are not about the first-time
// tutorials, which would otherwise open over the first game.
void MarkTutorialsSeen(GameState& store);
// Writes the saved progress of a returning player who has read every tutorial and selected the
// set `selected` into a data folder, for a game started on it afterwards.
void WriteReturningPlayer(const std::filesystem::path& dataDir,
                          CollectableType selected = CollectableType::seashell);

// "GemShape.dimond" -> the value; fails the test on a bad name.
AttributeValue Value(const std::string& qualified);
std::vector<AttributeValue> Values(const std::vector<std::string>& qualified);
// The piece's values as "GemShape.dimond GemColor.ruby".
std::string Describe(const ICollectableState& piece);

struct ProcessResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};
// Runs a program with arguments (no shell), feeding `input` on stdin.
ProcessResult Run(const std::string& program, const std::vector<std::string>& args,
                  const std::string& input = "");

}  // namespace twinless::test
