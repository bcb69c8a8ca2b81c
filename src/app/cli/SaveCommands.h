#pragma once
// `twinless-cli save`: reading, writing and checking the game's .dat files.
//   save read FILE    prints the JSON text a .dat file holds
//   save write FILE   stores JSON text from stdin as a .dat file, replacing it in one step
//   save check [DIR]  loads the four documents as the game does at start-up (defaults for missing
//                     and unreadable files, repair applied) and prints each as one JSON line, in
//                     load order; changes nothing on disk. DIR defaults to the data directory.
#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace twinless::cli {

void RunSave(const std::vector<std::string>& args, std::ostream& out);
// The same, with the input stream given (tests and main pass std::cin).
void RunSave(const std::vector<std::string>& args, std::istream& in, std::ostream& out);

}  // namespace twinless::cli
