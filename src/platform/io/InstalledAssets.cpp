/*
 * Finds the assets folder from the environment, then from the running program's place, then from a
 * fallback fixed at compile time.
 */
#include "platform/io/InstalledAssets.h"

#include <cstdlib>
#include <system_error>

namespace twinless {

std::optional<std::filesystem::path> InstalledAssetDirectory(const std::filesystem::path& program) {
    std::error_code error;
    const std::filesystem::path bin = program.parent_path();
    if (bin.filename() != "bin") return std::nullopt;
    // For /opt/game/bin/play this gives /opt/game/share/twinless/assets. The locale folder must
    // exist inside it, so a program that merely sits in some bin folder is not taken for an
    // installed one.
    std::filesystem::path assets = bin.parent_path() / "share" / "twinless" / "assets";
    if (!std::filesystem::is_directory(assets / "locale", error)) return std::nullopt;
    return assets;
}

std::optional<std::filesystem::path> InstalledAssetDirectory() {
    std::error_code error;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return std::nullopt;
    return InstalledAssetDirectory(program);
}

std::string DefaultAssetsDirectory() {
    if (const char* dir = std::getenv("TWINLESS_ASSETS_DIR"); dir && *dir) return dir;
    if (auto installed = InstalledAssetDirectory()) return installed->string();
#ifdef TWINLESS_BUILD_ASSETS_DIR
    return TWINLESS_BUILD_ASSETS_DIR;
#else
    return "assets";  // a program built outside the game's build (the fuzz targets)
#endif
}

}  // namespace twinless
