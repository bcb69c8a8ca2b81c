/*
 * Tests how the desktop's wish for reduced motion is found. GtkAnimationsEnabled reads the text of
 * one settings file, and DesktopPrefersReducedMotion weighs an environment value against the files
 * of GTK 4 and GTK 3.
 */
#include "platform/io/MotionPreference.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "persistence/TempDirectory.h"

using namespace twinless;

TEST(MotionPreference, GtkSettingsFileSaysWhetherAnimationsAreOn) {
    struct Case {
        const char* file;
        // Empty means the file does not say: the key is absent, commented out, in another section
        // or has an unreadable value.
        std::optional<bool> enabled;
    };
    for (const Case& c : std::vector<Case>{
             {"[Settings]\ngtk-enable-animations=0\n", false},
             {"[Settings]\n  gtk-enable-animations = false \n", false},
             {"[Settings]\ngtk-enable-animations=true\n", true},
             {"[Settings]\ngtk-theme-name=Adwaita\n", std::nullopt},
             {"[Other]\ngtk-enable-animations=0\n", std::nullopt},
             {"# gtk-enable-animations=0\n[Settings]\n", std::nullopt},
             {"[Settings]\ngtk-enable-animations=maybe\n", std::nullopt},
         }) {
        SCOPED_TRACE(c.file);
        std::istringstream file(c.file);
        EXPECT_EQ(GtkAnimationsEnabled(file), c.enabled);
    }
}

TEST(MotionPreference, TheEnvironmentWinsOverTheFilesAndGtk4OverGtk3) {
    testsupport::TempDirectory config;
    const auto write = [&](const char* folder, const char* text) {
        std::filesystem::create_directories(config.path / folder);
        std::ofstream(config.path / folder / "settings.ini") << text;
    };
    // The home folder does not exist, so only files written under config can have a say.
    MotionPreferenceEnvironment environment{std::nullopt, config.path.string(), "/nonexistent"};
    // With no settings at all, motion is not reduced.
    EXPECT_FALSE(DesktopPrefersReducedMotion(environment));
    write("gtk-3.0", "[Settings]\ngtk-enable-animations=0\n");
    EXPECT_TRUE(DesktopPrefersReducedMotion(environment));
    write("gtk-4.0", "[Settings]\ngtk-enable-animations=1\n");
    // The GTK 3 file still says 0, so this result can only come from the GTK 4 file.
    EXPECT_FALSE(DesktopPrefersReducedMotion(environment));
    environment.gtkEnableAnimations = "0";
    EXPECT_TRUE(DesktopPrefersReducedMotion(environment));
    // A relative XDG_CONFIG_HOME is ignored, as the base directory rules ask.
    EXPECT_FALSE(DesktopPrefersReducedMotion({std::nullopt, "relative", std::nullopt}));
}
