#pragma once
// Files that a crash cannot tear. A write goes to a temporary file beside the target, is flushed to
// the disk, renamed over the target and the directory entry flushed too, so a process killed at any
// moment leaves either the old contents or the new ones under the target's name.
#include <filesystem>
#include <string>
#include <string_view>

namespace twinless {

// The temporary file a write goes through: "NAME.tmp" beside the target. A write killed midway
// leaves it behind; the next write to the same target replaces it.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& target);

// Replaces the target's contents with bytes; a new file is readable by its owner only.
// Throws std::system_error naming the file and the cause; on failure the target is unchanged.
void WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes);

// The whole file. Throws std::system_error naming the file and the cause.
std::string ReadWholeFile(const std::filesystem::path& path);

}  // namespace twinless
