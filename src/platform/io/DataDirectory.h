#pragma once
// Where the saved documents live: $XDG_DATA_HOME/twinless, or ~/.local/share/twinless when that is
// unset, overridden by `--data-dir DIR` on the command line of the app, the CLI and tests.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace twinless {

// The environment the default depends on, passed in so that tests need not change the process's.
struct DataDirectoryEnvironment {
    std::optional<std::string> xdgDataHome;
    std::optional<std::string> home;
    std::optional<std::string> xdgCacheHome;

    static DataDirectoryEnvironment FromProcess();
};

// $XDG_DATA_HOME/twinless when XDG_DATA_HOME is an absolute path (relative ones are ignored, as the
// XDG base directory rules ask), else $HOME/.local/share/twinless. Throws when neither is known.
std::filesystem::path DefaultDataDirectory(const DataDirectoryEnvironment& environment);

// Where the game keeps what it can make again (synthesised sounds): $XDG_CACHE_HOME/twinless when
// that is an absolute path, else $HOME/.cache/twinless; with `--data-dir DIR`, DIR/cache, so that a
// data folder of its own (a test's) shares nothing with the player's. Throws when none is known.
std::filesystem::path CacheDirectory(const DataDirectoryEnvironment& environment,
                                     const std::optional<std::filesystem::path>& dataDirectory);

// Removes `--data-dir DIR` from args and answers DIR, or nothing when the option is absent.
// Throws std::invalid_argument when the option has no value.
std::optional<std::filesystem::path> TakeDataDirectoryOption(std::vector<std::string>& args);

// Makes the directory and any missing parents, each new one readable by its owner only. An existing
// directory keeps its permissions. Throws std::filesystem::filesystem_error on failure.
void EnsureDataDirectory(const std::filesystem::path& directory);

}  // namespace twinless
