#pragma once
// Files that a crash cannot tear. A write goes to a temporary file beside the target, is flushed to
// the disk, renamed over the target and the directory entry flushed too, so a process killed at any
// moment leaves either the old contents or the new ones under the target's name.
//
// Reading takes regular files only and only up to a limit: whatever else may lie under a save
// file's name (a pipe, a device, a link to one, a file of gigabytes) fails at once instead of
// blocking the reader or filling its memory.
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace twinless {

// What ReadWholeFile reads at most unless told otherwise: 16 MiB.
inline constexpr size_t kLargestReadFile = size_t(16) << 20;

// The temporary file a write goes through: "NAME.tmp-PID" beside the target, PID the writing
// process's id (by default this one), so that two processes writing the same file (two games on
// one folder, the CLI beside a game) never take or remove each other's. A write killed midway
// leaves it behind; the next write of the same process to the same target removes it and makes
// its own, and RemoveLeftoverTemporaries removes those of processes that have ended.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& target);
std::filesystem::path TemporaryPathFor(const std::filesystem::path& target, long processId);

// Removes the temporary files in `directory` left by writes of processes that no longer run. A
// file that cannot go stays; nothing is reported.
void RemoveLeftoverTemporaries(const std::filesystem::path& directory);

// Replaces the target's contents with bytes; a new file is readable by its owner only. The
// temporary file is always made new (whatever lies under its name, a planted link included, is
// removed first and never followed). Throws std::system_error naming the file and the cause; on
// failure the target is unchanged.
void WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes);

// The whole file. Opens without blocking and refuses anything that is not a regular file (after
// following links) with std::errc::invalid_argument, and a file of more than `limit` bytes with
// std::errc::file_too_large, before reading it. Throws std::system_error naming the file and the
// cause; a missing file is std::errc::no_such_file_or_directory.
std::string ReadWholeFile(const std::filesystem::path& path, size_t limit = kLargestReadFile);

// The same for readers that report a failure instead of throwing: nothing, and the reason in
// `error` when one is given.
std::optional<std::string> ReadWholeFileOrReason(const std::filesystem::path& path,
                                                 std::string* error);

// Whether anything at all has this name: a file, a folder, a pipe, or a link even when it leads
// nowhere.
bool SomethingAt(const std::filesystem::path& path);

// Renames the file (whatever it is; a link is moved, not what it leads to) to
// "NAME.LABEL-SEQUENCE-STAMP" beside it: SEQUENCE (8 digits) one past the highest of the copies
// there, so that copies sort oldest first whatever the clock says, and STAMP the UTC time of
// `moment` to the microsecond, for people. Never replaces anything. Then removes the oldest copies
// beyond `keep`, never the new one. Answers the new path. Throws std::system_error on failure; a
// missing file is std::errc::no_such_file_or_directory.
std::filesystem::path MoveAside(
    const std::filesystem::path& file, std::string_view label, size_t keep,
    std::chrono::system_clock::time_point moment = std::chrono::system_clock::now());

}  // namespace twinless
