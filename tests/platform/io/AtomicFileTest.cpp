#include "platform/io/AtomicFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>

#include "persistence/TempDirectory.h"

using namespace twinless;
using twinless::testsupport::TempDirectory;

// Whatever is found under the temporary file's name is replaced, never written through: a link
// planted there must not make the write land on its target.
TEST(AtomicFile, TheTemporaryFileIsAlwaysMadeNew) {
    struct Case {
        const char* what;
        // Puts something under the temporary name before the write under test; elsewhere is the
        // file that a followed link would lead to.
        std::function<void(const std::filesystem::path& temporary,
                           const std::filesystem::path& elsewhere)>
            plant;
    };
    const Case cases[] = {
        {"a link to another file",
         [](const auto& temporary, const auto& elsewhere) {
             // The link's target gets known contents first, so a write through the link would show
             // as a change to them.
             WriteFileAtomically(elsewhere, "precious");
             std::filesystem::create_symlink(elsewhere, temporary);
         }},
        {"a link to a file not there yet",
         [](const auto& temporary, const auto& elsewhere) {
             // Opening a dangling link for writing can create the file it points to, so here the
             // sign of a followed link is that elsewhere appears.
             std::filesystem::create_symlink(elsewhere, temporary);
         }},
        {"the file of a write killed midway",
         [](const auto& temporary, const auto&) { WriteFileAtomically(temporary, "half a docu"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDirectory directory;
        const std::filesystem::path target = directory.path / "gameData.dat";
        const std::filesystem::path elsewhere = directory.path / "elsewhere";
        // Plants first and only then looks, before the write: this decides whether elsewhere must
        // keep its contents or must still be absent.
        const bool elsewhereExisted = [&] {
            c.plant(TemporaryPathFor(target), elsewhere);
            return std::filesystem::exists(elsewhere);
        }();
        WriteFileAtomically(target, "new contents");
        EXPECT_EQ(ReadWholeFile(target), "new contents");
        // symlink_status does not follow links. A target that had itself become a link would read
        // correctly above but fail here.
        EXPECT_EQ(std::filesystem::symlink_status(target).type(),
                  std::filesystem::file_type::regular);
        // Asked through symlink_status again, because exists on the path alone reports a dangling
        // link as absent.
        EXPECT_FALSE(
            std::filesystem::exists(std::filesystem::symlink_status(TemporaryPathFor(target))));
        if (elsewhereExisted) {
            EXPECT_EQ(ReadWholeFile(elsewhere), "precious");
        } else {
            EXPECT_FALSE(std::filesystem::exists(elsewhere));
        }
    }
}

// Each write of a file moves its time on by a millisecond at least, however quickly writes follow
// each other: the page's store copies a file only when its time differs at that grain.
TEST(AtomicFile, EveryWriteMovesTheFilesTimeOnByAMillisecond) {
    TempDirectory directory;
    const std::filesystem::path file = directory.path / "counter.txt";
    auto millisecond = [&] {
        return std::chrono::floor<std::chrono::milliseconds>(
                   std::filesystem::last_write_time(file).time_since_epoch())
            .count();
    };
    WriteFileAtomically(file, "0");
    auto last = millisecond();
    // The writes follow each other without a pause, so several may fall within one millisecond of
    // the clock; each must still be later than the one before.
    for (int i = 1; i <= 20; ++i) {
        WriteFileAtomically(file, std::to_string(i));
        EXPECT_GT(millisecond(), last) << "write " << i;
        last = millisecond();
    }
    EXPECT_EQ(ReadWholeFile(file), "20");
}

TEST(AtomicFile, ReadingStopsAtTheLimit) {
    TempDirectory directory;
    const std::filesystem::path file = directory.path / "file";
    WriteFileAtomically(file, "0123456789");
    // The limit is inclusive: ten bytes pass a limit of 10 and are refused at 9.
    EXPECT_EQ(ReadWholeFile(file, 10), "0123456789");
    // Caught by hand rather than with EXPECT_THROW so that the error code can be checked too.
    try {
        ReadWholeFile(file, 9);
        ADD_FAILURE() << "read past the limit";
    } catch (const std::system_error& refused) {
        EXPECT_EQ(refused.code(), std::errc::file_too_large);
    }
}

// Aside copies are ordered by their sequence, not by the time in their names: with the clock set
// back, the copy just made is still the newest, and the oldest goes.
TEST(AtomicFile, MovingAsideKeepsTheNewestCopiesWhateverTheClockSays) {
    TempDirectory directory;
    const std::filesystem::path file = directory.path / "unlocked.dat";
    const auto now = std::chrono::system_clock::now();
    std::vector<std::filesystem::path> made;
    for (int i = 0; i < 6; ++i) {
        WriteFileAtomically(file, "copy " + std::to_string(i));
        const auto moment = i < 5 ? now + std::chrono::seconds(i) : now - std::chrono::hours(24);
        made.push_back(MoveAside(file, "unreadable", 3, moment));
    }
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(directory.path))
        left.push_back(ReadWholeFile(entry.path()));
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"copy 3", "copy 4", "copy 5"}));
    EXPECT_EQ(ReadWholeFile(made.back()), "copy 5");
    EXPECT_LT(made[4].filename(), made[5].filename()) << "names sort oldest first";
}
