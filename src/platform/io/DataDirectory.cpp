/*
 * Chooses the folders for saved documents and for the cache, and makes a folder on request. The
 * choices depend only on the environment values and the option's directory handed in, so they
 * touch no disk; EnsureDataDirectory alone does. A directory taken from the command line also
 * holds the cache, whatever the environment says.
 */
#include "platform/io/DataDirectory.h"
#include "platform/io/Environment.h"

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include <sys/stat.h>

namespace twinless {

DataDirectoryEnvironment DataDirectoryEnvironment::FromProcess() {
    // The order is that of the struct's fields; all three share one type, so a swapped pair would
    // still compile.
    return {EnvironmentValue("XDG_DATA_HOME"), EnvironmentValue("HOME"),
            EnvironmentValue("XDG_CACHE_HOME")};
}

std::filesystem::path CacheDirectory(const DataDirectoryEnvironment& environment,
                                     const std::optional<std::filesystem::path>& dataDirectory) {
    if (dataDirectory) return *dataDirectory / "cache";
    if (environment.xdgCacheHome &&
        std::filesystem::path(*environment.xdgCacheHome).is_absolute()) {
        return std::filesystem::path(*environment.xdgCacheHome) / "twinless";
    }
    // A relative XDG_CACHE_HOME is passed over, not refused, so HOME decides then; HOME need only
    // be non-empty.
    if (environment.home && !environment.home->empty()) {
        return std::filesystem::path(*environment.home) / ".cache" / "twinless";
    }
    throw std::runtime_error("no cache directory: neither XDG_CACHE_HOME nor HOME is set");
}

std::filesystem::path DefaultDataDirectory(const DataDirectoryEnvironment& environment) {
    if (environment.xdgDataHome && std::filesystem::path(*environment.xdgDataHome).is_absolute()) {
        return std::filesystem::path(*environment.xdgDataHome) / "twinless";
    }
    if (environment.home && !environment.home->empty()) {
        return std::filesystem::path(*environment.home) / ".local" / "share" / "twinless";
    }
    throw std::runtime_error(
        "no data directory: neither XDG_DATA_HOME nor HOME is set; use --data-dir DIR");
}

std::optional<std::filesystem::path> TakeDataDirectoryOption(std::vector<std::string>& args) {
    std::optional<std::filesystem::path> directory;
    for (size_t i = 0; i < args.size();) {
        if (args[i] != "--data-dir") {
            ++i;
            continue;
        }
        if (i + 1 >= args.size() || args[i + 1].empty()) {
            throw std::invalid_argument("option '--data-dir' needs a directory");
        }
        directory = args[i + 1];
        // The erase brings the next unread argument to i, so i must not advance: in "play
        // --data-dir /d -v" it stays 1 and args[1] becomes "-v". When the option is repeated, the
        // last directory wins.
        args.erase(args.begin() + std::ptrdiff_t(i), args.begin() + std::ptrdiff_t(i) + 2);
    }
    return directory;
}

void EnsureDataDirectory(const std::filesystem::path& directory) {
    std::filesystem::path absolute = std::filesystem::absolute(directory);
    std::filesystem::path partial;
    for (const auto& component : absolute) {
        partial /= component;
        // Some file systems (the web build's) refuse to make "/" with EINVAL rather than EEXIST.
        std::error_code ignored;
        if (std::filesystem::is_directory(partial, ignored)) continue;
        // EEXIST may mean a directory made by another process since the check above, or a plain
        // file. A file in mid-path makes the next mkdir fail; one at the end is caught after the
        // loop.
        if (::mkdir(partial.c_str(), 0700) == 0 || errno == EEXIST) continue;
        throw std::filesystem::filesystem_error("cannot make the data directory", partial,
                                                std::error_code(errno, std::generic_category()));
    }
    if (!std::filesystem::is_directory(absolute)) {
        throw std::filesystem::filesystem_error("the data directory is not a directory", absolute,
                                                std::make_error_code(std::errc::not_a_directory));
    }
}

}  // namespace twinless
