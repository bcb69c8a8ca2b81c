#pragma once
// `twinless-cli save`: reading, writing and checking the game's .dat files.
//   save read FILE    prints the JSON text a .dat file holds
//   save write FILE   stores JSON text from stdin as a .dat file, replacing it in one step. FILE is
//                     named after its document (DocumentFileNames) and the text must be that
//                     document's form: no member the document does not have, none of the wrong
//                     kind.
//   save check [DIR]  reads the six documents as the game does at start-up and prints one JSON
//   line
//                     for each, in load order: its state (ok, repaired, missing, unreadable and
//                     why) and the document the game would use. Changes nothing on disk. Fails,
//                     with one line saying why, when DIR does not exist, holds no documents, or
//                     holds one that would not load. DIR defaults to the data directory.
#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace twinless::cli {

void RunSave(const std::vector<std::string>& args, std::ostream& out);
// The file names of the documents, "gameData.dat, ... or statistics.dat".
std::string DocumentFileNames();
// The same, with the input stream given (tests and main pass std::cin).
void RunSave(const std::vector<std::string>& args, std::istream& in, std::ostream& out);

}  // namespace twinless::cli
