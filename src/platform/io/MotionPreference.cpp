/*
 * Decides whether to calm motion by asking sources in turn: the environment variable, then the GTK
 * settings files. Each source answers yes, no or nothing, and nothing passes the question on. The
 * sources say whether animations are enabled, so the answer is turned round at the end.
 */
#include "platform/io/MotionPreference.h"
#include "platform/io/Environment.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace twinless {

namespace {

std::string Trimmed(const std::string& text) {
    // The "\r" matters for files with Windows line ends: getline takes off only the "\n", and
    // "[Settings]\r" would not match its group name.
    size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

std::optional<bool> Truth(std::string value) {
    std::transform(value.begin(), value.end(), value.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    if (value == "0" || value == "false") return false;
    if (value == "1" || value == "true") return true;
    return std::nullopt;
}
}  // namespace

MotionPreferenceEnvironment MotionPreferenceEnvironment::FromProcess() {
    return {EnvironmentValue("GTK_ENABLE_ANIMATIONS"), EnvironmentValue("XDG_CONFIG_HOME"),
            EnvironmentValue("HOME")};
}

// The last readable value in the group wins; a later one that Truth cannot read leaves the earlier
// standing.
std::optional<bool> GtkAnimationsEnabled(std::istream& settingsFile) {
    std::optional<bool> enabled;
    bool inSettings = false;
    std::string line;
    while (std::getline(settingsFile, line)) {
        line = Trimmed(line);
        if (line.empty() || line[0] == '#' || line[0] == ';') continue;
        if (line[0] == '[') {
            inSettings = line == "[Settings]";
            continue;
        }
        size_t equals = line.find('=');
        if (!inSettings || equals == std::string::npos) continue;
        if (Trimmed(line.substr(0, equals)) != "gtk-enable-animations") continue;
        if (auto value = Truth(Trimmed(line.substr(equals + 1)))) enabled = value;
    }
    return enabled;
}

bool DesktopPrefersReducedMotion(const MotionPreferenceEnvironment& environment) {
    if (environment.gtkEnableAnimations) {
        // A value such as "maybe" is no answer, so the files are still asked.
        if (auto enabled = Truth(*environment.gtkEnableAnimations)) return !*enabled;
    }
    std::filesystem::path config;
    if (environment.xdgConfigHome &&
        std::filesystem::path(*environment.xdgConfigHome).is_absolute()) {
        config = *environment.xdgConfigHome;
    } else if (environment.home && !environment.home->empty()) {
        config = std::filesystem::path(*environment.home) / ".config";
    } else {
        return false;
    }
    // GTK 4 first, as a desktop that has both sets it for its newer programs.
    for (const char* folder : {"gtk-4.0", "gtk-3.0"}) {
        std::ifstream file(config / folder / "settings.ini");
        if (!file) continue;
        // A file that opens but does not say lets the loop go on to the next folder.
        if (auto enabled = GtkAnimationsEnabled(file)) return !*enabled;
    }
    return false;
}

}  // namespace twinless
