#pragma once
// A player's save key (32 hex digits) is their only credential on a save server: whoever reads it
// can replace their progress. Texts that leave the game's hands (the log, error texts, the state
// report) carry it only shortened to its first four digits and an ellipsis, "76e0…", which is
// enough to tell two keys apart in a report.
#include <string>
#include <string_view>

namespace twinless {

// `text` with every run of 32 or more hex digits shortened to its first four and "…".
std::string WithoutSecrets(std::string_view text);

}  // namespace twinless
