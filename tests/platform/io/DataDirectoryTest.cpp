/*
 * Tests where saved data and cached files go, how the --data-dir option is read, and how the
 * folder is made. The environment is handed over as values, so the cases need not change the
 * process's own variables. The test that makes folders does so inside a TempDirectory.
 */
#include "platform/io/DataDirectory.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "persistence/TempDirectory.h"

using namespace twinless;

TEST(DataDirectory, FollowsXdgDataHomeThenHome) {
    struct Case {
        std::optional<std::string> xdg, home;
        std::string expected;
    };
    const Case cases[] = {
        {"/data", "/home/ann", "/data/twinless"},
        {std::nullopt, "/home/ann", "/home/ann/.local/share/twinless"},
        {"relative/dir", "/home/ann", "/home/ann/.local/share/twinless"},  // ignored: not absolute
    };
    for (const auto& c : cases)
        EXPECT_EQ(DefaultDataDirectory({c.xdg, c.home, std::nullopt}).string(), c.expected);
    // With neither variable there is no folder to fall back on, so the call throws instead of
    // choosing one.
    EXPECT_THROW(DefaultDataDirectory({std::nullopt, std::nullopt, std::nullopt}),
                 std::runtime_error);
}

TEST(DataDirectory, CacheFollowsTheDataFolderGivenThenXdgCacheHomeThenHome) {
    struct Case {
        std::optional<std::string> dataDir, xdgCache, home;
        std::string expected;
    };
    const Case cases[] = {
        {"/tmp/run", "/cache", "/home/ann", "/tmp/run/cache"},  // a test's folder keeps its own
        {std::nullopt, "/cache", "/home/ann", "/cache/twinless"},
        {std::nullopt, std::nullopt, "/home/ann", "/home/ann/.cache/twinless"},
        {std::nullopt, "relative", "/home/ann", "/home/ann/.cache/twinless"},
    };
    for (const auto& c : cases) {
        std::optional<std::filesystem::path> given;
        // A case without a data folder leaves given empty, which is not the same as an empty path.
        if (c.dataDir) given = *c.dataDir;
        // The data home is "/data" throughout and shows up in no expected path: the cache does not
        // follow it.
        EXPECT_EQ(CacheDirectory({"/data", c.home, c.xdgCache}, given).string(), c.expected);
    }
    EXPECT_THROW(CacheDirectory({std::nullopt, std::nullopt, std::nullopt}, std::nullopt),
                 std::runtime_error);
}

TEST(DataDirectory, OptionIsTakenOutOfTheArguments) {
    std::vector<std::string> args{"--seed", "4", "--data-dir", "/tmp/x", "--scene", "Game"};
    EXPECT_EQ(TakeDataDirectoryOption(args), std::filesystem::path("/tmp/x"));
    // The option leaves together with its value, and the other arguments keep their order. A
    // second call therefore finds nothing and returns nullopt.
    EXPECT_EQ(args, (std::vector<std::string>{"--seed", "4", "--scene", "Game"}));
    EXPECT_EQ(TakeDataDirectoryOption(args), std::nullopt);
    // The option stands last, with no value after it.
    std::vector<std::string> missing{"--data-dir"};
    EXPECT_THROW(TakeDataDirectoryOption(missing), std::invalid_argument);
}

TEST(DataDirectory, MissingDirectoriesAreMadeForTheOwnerOnly) {
    twinless::testsupport::TempDirectory root;
    std::filesystem::path directory = root.path / "share" / "twinless";
    EnsureDataDirectory(directory);
    EnsureDataDirectory(directory);  // already there: fine
    // Both levels are checked, since the parent made on the way must be as private as the folder
    // itself.
    for (const auto& made : {root.path / "share", directory}) {
        struct stat info {};
        // ASSERT, because info says nothing if stat fails.
        ASSERT_EQ(::stat(made.c_str(), &info), 0);
        // st_mode also holds the file's type; the mask leaves the permission bits.
        EXPECT_EQ(info.st_mode & 0777, 0700u) << made;
    }
    std::filesystem::path file = root.path / "file";
    { std::ofstream(file) << "x"; }
    // A plain file in the way is an error both as the parent and in the folder's own place.
    EXPECT_THROW(EnsureDataDirectory(file / "twinless"), std::filesystem::filesystem_error);
    EXPECT_THROW(EnsureDataDirectory(file), std::filesystem::filesystem_error);
}
