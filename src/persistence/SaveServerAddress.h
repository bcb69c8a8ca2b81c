#pragma once
// The player's own space on a save server. A server keeps each player's documents under a key of
// their own: the back-end's base address is SERVER/saves/KEY, KEY 32 lower-case hex digits (128
// random bits). The key is made the first time a server is used and kept in the data folder's
// "saveServer.json" ({"server": "...", "key": "..."}), beside the five documents and apart from
// them. "server" is the setting used when the game is not told a server on its command line.
//
// An address that already carries a key (another device's SERVER/saves/KEY, as the options show
// it) is taken as it is, and its key becomes this data folder's.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace twinless {

constexpr const char* kSaveServerFileName = "saveServer.json";

bool IsSaveKey(std::string_view text);
// 128 bits from the system's random source, as 32 hex digits.
std::string MakeSaveKey();
// Whether `address` is an http:// or https:// address.
bool IsWebAddress(std::string_view address);

// The base address of the player's documents, or nothing when no server is set (neither given nor
// in the settings file) or the one given is no http(s) address (logged). Makes and keeps the key
// when needed.
std::optional<std::string> PlayerSaveAddress(const std::filesystem::path& dataDirectory,
                                             const std::optional<std::string>& server);

}  // namespace twinless
