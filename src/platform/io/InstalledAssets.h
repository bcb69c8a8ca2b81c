#pragma once
// Where an installed game finds its assets: share/twinless/assets beside the bin/ folder of the
// running program (so an install under any prefix, or a copied tree, finds its own). Nothing when
// the program does not run from such a tree (a build folder).
#include <filesystem>
#include <optional>
#include <string>

namespace twinless {

// `program` is the running executable's path; the default reads /proc/self/exe.
std::optional<std::filesystem::path> InstalledAssetDirectory(const std::filesystem::path& program);
std::optional<std::filesystem::path> InstalledAssetDirectory();

// The game's one assets folder, which holds locale/, atlas/ and fonts/: $TWINLESS_ASSETS_DIR when
// set, else the installed assets, else those of the build this program belongs to. A program's
// --assets-dir stands before all of these.
std::string DefaultAssetsDirectory();

}  // namespace twinless
