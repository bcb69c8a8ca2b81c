// twinless-cli save read|write|check, run as the program a player or a support engineer would use.
#include <gtest/gtest.h>

#include "persistence/FileSaveLoad.h"
#include "persistence/TempDirectory.h"
#include "platform/io/AtomicFile.h"
#include "support/TestSupport.h"

using namespace twinless;

namespace {

test::ProcessResult Cli(const std::vector<std::string>& args, const std::string& input = "") {
    return test::Run(TWINLESS_CLI_PATH, args, input);
}

size_t LineCount(const std::string& text) { return size_t(std::count(text.begin(), text.end(), '\n')); }

}  // namespace

TEST(SaveCli, WriteThenReadRoundTripsTheText) {
    testsupport::TempDirectory directory;
    const std::string file = (directory.path / "unlocked.dat").string();
    auto written = Cli({"save", "write", file}, "{\"unlockedTypes\":[0],\"purchasePoints\":0}\n");
    ASSERT_EQ(written.exitCode, 0) << written.err;
    EXPECT_EQ(std::filesystem::file_size(file), 64u);
    auto read = Cli({"save", "read", file});
    EXPECT_EQ(read.exitCode, 0) << read.err;
    EXPECT_EQ(read.out, "{\"unlockedTypes\":[0],\"purchasePoints\":0}\n");
}

TEST(SaveCli, RefusesWhatIsNotAMessageOrNotJsonWithOneLineAndTouchesNothing) {
    testsupport::TempDirectory directory;
    const std::filesystem::path file = directory.path / "gameData.dat";
    const std::string original = NrbfStringMessage::Encode("{\"selectedType\":3}");
    WriteFileAtomically(file, original);

    auto refused = Cli({"save", "write", file.string()}, "{\"selectedType\":");
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(LineCount(refused.err), 1u) << refused.err;
    EXPECT_NE(refused.err.find("not valid JSON"), std::string::npos);
    EXPECT_EQ(ReadWholeFile(file), original);

    WriteFileAtomically(directory.path / "broken.dat", original.substr(0, 30));
    for (const std::string& bad : {(directory.path / "broken.dat").string(), (directory.path / "absent.dat").string()}) {
        auto read = Cli({"save", "read", bad});
        EXPECT_EQ(read.exitCode, 1) << bad;
        EXPECT_EQ(LineCount(read.err), 1u) << read.err;
        EXPECT_TRUE(read.out.empty());
    }
    EXPECT_EQ(Cli({"save", "read"}).exitCode, 2);
    EXPECT_EQ(Cli({"save", "erase", file.string()}).exitCode, 2);
}

TEST(SaveCli, CheckPrintsTheFourDocumentsAsTheGameLoadsThemAndChangesNothing) {
    testsupport::TempDirectory directory;
    WriteFileAtomically(directory.path / "gameData.dat", NrbfStringMessage::Encode("{\"selectedType\":12}"));
    WriteFileAtomically(directory.path / "playerSettings.dat", NrbfStringMessage::Encode("{\"soundVolume\":-1,\"musicVolume\":0.25}"));
    WriteFileAtomically(directory.path / "unlocked.dat", "not a message");

    auto check = Cli({"save", "check", directory.path.string()});
    ASSERT_EQ(check.exitCode, 0) << check.err;
    std::vector<std::string> lines;
    std::istringstream out(check.out);
    for (std::string line; std::getline(out, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 4u) << check.out;
    EXPECT_EQ(lines[0].rfind("{\"seenTutorials\":[{\"seen\":false,\"tutorialType\":0}", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find("\"selectedType\":0,"), std::string::npos);  // 12 names no set
    EXPECT_EQ(lines[1], "{\"soundVolume\":0.3,\"musicVolume\":0.25}");
    EXPECT_EQ(lines[2], "{\"collectedCollectables\":[]}");
    EXPECT_EQ(lines[3], "{\"unlockedTypes\":[0],\"purchasePoints\":0}");
    EXPECT_NE(check.err.find("error on path CollectionData: Path CollectionData does not exisit"), std::string::npos);
    EXPECT_NE(check.err.find("error on path unlocked: "), std::string::npos);

    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory.path)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"gameData.dat", "playerSettings.dat", "unlocked.dat"}));
    EXPECT_EQ(ReadWholeFile(directory.path / "unlocked.dat"), "not a message");
}
