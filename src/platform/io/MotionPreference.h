#pragma once
// Whether the desktop asks for calm motion. The cheap signals a Linux desktop offers without a
// session bus: GTK's own settings files (gtk-enable-animations in
// $XDG_CONFIG_HOME/gtk-3.0/settings.ini or gtk-4.0/settings.ini, ~/.config when unset), and
// GTK_ENABLE_ANIMATIONS=0 (or false) in the environment, which wins over the files.
// A desktop that keeps the choice only in its settings service (GNOME's dconf) is not read.
#include <istream>
#include <optional>
#include <string>

namespace twinless {

struct MotionPreferenceEnvironment {
    std::optional<std::string> gtkEnableAnimations;
    std::optional<std::string> xdgConfigHome;
    std::optional<std::string> home;

    static MotionPreferenceEnvironment FromProcess();
};

// The value of gtk-enable-animations in one settings file's [Settings] group: false for
// "0"/"false", true for "1"/"true", nothing when the file does not say.
std::optional<bool> GtkAnimationsEnabled(std::istream& settingsFile);

bool DesktopPrefersReducedMotion(const MotionPreferenceEnvironment& environment);

}  // namespace twinless
