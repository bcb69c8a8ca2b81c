#pragma once
// The inspection subcommands over sets, difficulty and boards. Each prints one JSON object a line.
#include <ostream>
#include <string>
#include <vector>

namespace twinless::cli {

void RunSets(const std::vector<std::string>& args, std::ostream& out);
void RunDifficulty(const std::vector<std::string>& args, std::ostream& out);
void RunCombinations(const std::vector<std::string>& args, std::ostream& out);
void RunBoards(const std::vector<std::string>& args, std::ostream& out);
// The day's set and its first boards, board k as dealt once k pieces have been found.
void RunDaily(const std::vector<std::string>& args, std::ostream& out);

}  // namespace twinless::cli
