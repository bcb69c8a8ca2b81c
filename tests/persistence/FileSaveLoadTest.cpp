/*
 * Checks the file back end against a real temporary folder: the bytes a save leaves, what a load
 * makes of absent or unreadable files, and the order in which writes reach the disk. Starting a
 * GameState loads its documents through the back end, which delivers what it read or a default;
 * SaveData then writes a document and broadcasts it. A failed load leaves the file alone and the
 * next save of that document moves it aside, so tests of it plant, load, save and inspect in that
 * order. Long documents pass through a writer thread, so their tests flush, load or end the store
 * before looking.
 */
#include "persistence/FileSaveLoad.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>

#include "persistence/GameState.h"
#include "persistence/TempDirectory.h"
#include "platform/core/Log.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/DataWritten.h"
#include "support/TestSupport.h"

using namespace twinless;
using twinless::testsupport::TempDirectory;

namespace {

// Appends one char at a time, so zero bytes stay in the string; building it from a C literal would
// stop at the first one. Values above 127, such as 0xFF, keep their bit pattern in the conversion.
std::string Bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) out += char(v);
    return out;
}

// The aside copies of one document's unreadable files in a folder, oldest first.
std::vector<std::filesystem::path> AsideCopiesIn(const std::filesystem::path& folder,
                                                 const std::string& file) {
    std::vector<std::filesystem::path> copies;
    const std::string prefix = file + "." + FileSaveLoad::kAsideLabel + "-";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // rfind with position 0 can match only at the start, so this is a "begins with" test. The
        // document's own file and copies of other documents do not match.
        if (entry.path().filename().string().rfind(prefix, 0) == 0) copies.push_back(entry.path());
    }
    // A directory is listed in no fixed order. Sorting by path puts the oldest first only because
    // the names of the copies sort by age, which AsideCopiesSortOldestFirstAndTheLastFiveAreKept
    // checks.
    std::sort(copies.begin(), copies.end());
    return copies;
}

// Members end in reverse order: the store, and with it any back end and pending write, goes before
// the directory it writes into. Keep `directory` declared ahead of `store`. The log is captured
// from before the first load.
class FileSaveLoadTest : public ::testing::Test {
  protected:
    TempDirectory directory;
    GameState store;
    LogCapture log;

    // The first call starts the store and so runs the whole start-up load; later calls return the
    // same back end. A test that wants start-up to see a file must Put it before this first call.
    // The cast holds because the store is started nowhere else in the fixture.
    SaveLoadMobile& BackEnd() {
        if (!store.SaveLoad()) store.Start(std::make_unique<SaveLoadMobile>(store, directory.path));
        return static_cast<SaveLoadMobile&>(*store.SaveLoad());
    }
    std::filesystem::path File(const char* name) const { return directory.path / name; }
    std::vector<std::filesystem::path> AsideCopies(const char* name) const {
        return AsideCopiesIn(directory.path, name);
    }
    std::string Contents(const char* name) const { return ReadWholeFile(File(name)); }
    void Put(const char* name, const std::string& bytes) const {
        WriteFileAtomically(File(name), bytes);
    }
};

// Gives every collectable type the five scores 100 to 104, to make a document much longer than the
// default. The type is selected before scores are added because AddScore takes no type and works
// on the selected one; the last type stays selected.
std::shared_ptr<GameData> GameWithScores() {
    auto game = GameData::_DefaultValue();
    for (int c = 0; c < CollectableTypeCount(); ++c) {
        game->selectedType = static_cast<CollectableType>(c);
        for (int s = 0; s < 5; ++s) game->AddScore(100 + s);
    }
    return game;
}

}  // namespace

TEST_F(FileSaveLoadTest, DefaultUnlockDocumentIsExactly64BytesReadableByItsOwnerOnly) {
    BackEnd().Save(UnlockData::_DefaultValue().get());
    // The bytes are written out by hand instead of taken from FileBytes, so a change to the writer
    // cannot change the expectation with it. The sum is 23 bytes in front, 40 characters of JSON
    // and 1 closing byte: 64.
    std::string expected =
        Bytes({0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00,
               0x00, 0x00, 0x00, 0x00, 0x00, 0x06, 0x01, 0x00, 0x00, 0x00, 0x28}) +
        R"({"unlockedTypes":[0],"purchasePoints":0})" + Bytes({0x0B});
    ASSERT_EQ(expected.size(), 64u);
    EXPECT_EQ(Contents("unlocked.dat"), expected);
    struct stat info {};
    ASSERT_EQ(::stat(File("unlocked.dat").c_str(), &info), 0);
    // The mask drops the file type bits that st_mode also carries and leaves the permissions, here
    // read and write for the owner alone.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // The temporary file must be gone once the save is done; a leftover would mean it was copied
    // and not renamed, or not cleaned up.
    EXPECT_FALSE(std::filesystem::exists(TemporaryPathFor(File("unlocked.dat"))));
}

TEST_F(FileSaveLoadTest, ShorterDocumentOverLongerLeavesOnlyTheNewMessageAndLoadsIt) {
    BackEnd().Save(GameWithScores().get());
    const std::string longer = Contents("gameData.dat");
    auto shorter = GameData::_DefaultValue();
    shorter->selectedType = CollectableType::tea;
    BackEnd().Save(shorter.get());
    const std::string written = Contents("gameData.dat");
    EXPECT_LT(written.size(), longer.size());
    EXPECT_EQ(written, FileSaveLoad::FileBytes(JsonTranslator(), shorter.get()));

    // A file written in place by an older build keeps the tail of the longer message; it still
    // loads.
    Put("gameData.dat", written + longer.substr(written.size()));
    // Start-up has already loaded this document once, so the planted file needs a load of its own.
    BackEnd().Load<GameData>("gameData");
    ASSERT_TRUE(store.GameProgress());
    EXPECT_EQ(store.GameProgress()->selectedType, CollectableType::tea);
    EXPECT_TRUE(store.GameProgress()->CurrentScores().empty());
    EXPECT_EQ(log.Count(LogLevel::error), 0);
}

TEST_F(FileSaveLoadTest,
       MissingFileLogsThePathNameTwiceAsAMessageAndGivesTheDefaultWithoutWriting) {
    BackEnd();
    EXPECT_TRUE(
        log.Contains("error on path gameData: Path gameData does not exisit, but load attempted."));
    EXPECT_TRUE(
        log.Contains("error on path unlocked: Path unlocked does not exisit, but load attempted."));
    // A first launch is no fault: the six lines are messages, not warnings or errors.
    EXPECT_EQ(log.Count(LogLevel::message), 6);
    // Equal to the message count above, so no line of another level was logged: one line for each
    // of the six documents.
    EXPECT_EQ(log.entries.size(), 6u);
    ASSERT_TRUE(store.UnlockData());
    EXPECT_EQ(store.UnlockData()->unlockedTypes,
              std::vector<CollectableType>{CollectableType::seashell});
    EXPECT_TRUE(std::filesystem::is_empty(directory.path));
}

TEST_F(FileSaveLoadTest, UnreadableFileIsMovedAsideBeforeTheDefaultFirstReplacesIt) {
    const std::string integerRoot = Bytes({0x00, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0,
                                           0,    0, 0, 0, 0, 0x08, 0x08, 42,   0,    0, 0, 0x0B});
    // Both files are planted before BackEnd() so that the start-up load meets them: one has a
    // readable frame with the wrong kind of root, the other has no bytes at all.
    Put("unlocked.dat", integerRoot);
    Put("playerSettings.dat", "");
    BackEnd();
    EXPECT_TRUE(log.Contains(
        "error on path unlocked: not a saved document: the root object is not a string"));
    EXPECT_TRUE(
        log.Contains("error on path playerSettings: not a saved document: the file is empty"));
    ASSERT_TRUE(store.UnlockData());
    EXPECT_EQ(store.UnlockData()->purchasePoints, 0);
    EXPECT_EQ(Contents("unlocked.dat"), integerRoot);  // loading changes nothing
    EXPECT_TRUE(AsideCopies("unlocked.dat").empty());

    // The store hands out the shared document itself, so the change is made in place and SaveData
    // then writes that same object.
    store.UnlockData()->purchasePoints = 5;
    store.SaveData(store.UnlockData());
    auto copies = AsideCopies("unlocked.dat");
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(ReadWholeFile(copies[0]), integerRoot);
    EXPECT_TRUE(
        log.Contains("The unreadable unlocked.dat was kept as " + copies[0].filename().string()));
    // Reading the new file back with 5 points shows that the save went on after the move and did
    // not stop at keeping the old file.
    EXPECT_EQ(FileSaveLoad::ReadDocument<UnlockData>(JsonTranslator(), Contents("unlocked.dat"))
                  ->purchasePoints,
              5);

    store.SaveData(store.UnlockData());  // the file is the game's own now: nothing more is kept
    EXPECT_EQ(AsideCopies("unlocked.dat"), copies);
    EXPECT_EQ(Contents("playerSettings.dat"), "");  // never saved, never replaced
}

TEST_F(FileSaveLoadTest, AsideCopiesSortOldestFirstAndTheLastFiveAreKept) {
    BackEnd();
    for (int round = 0; round < 7; ++round) {
        Put("unlocked.dat", "damaged " + std::to_string(round));
        // The load is what tells the back end that the file is unreadable. Without it the save
        // would take the file for the game's own, as after any earlier save, and keep no copy.
        BackEnd().Load<UnlockData>("unlocked");
        store.SaveData(store.UnlockData());
    }
    auto copies = AsideCopies("unlocked.dat");
    ASSERT_EQ(copies.size(), FileSaveLoad::kKeptAside);
    for (size_t i = 0; i < copies.size(); ++i)
        EXPECT_EQ(ReadWholeFile(copies[i]), "damaged " + std::to_string(i + 2));
}

// Whatever lies under a document's name that the game cannot read: loading neither blocks nor
// reads it whole; the game goes on with the default, and the next save moves the thing aside as
// it is (a link stays a link, a pipe a pipe) before writing the document.
TEST_F(FileSaveLoadTest, HostileThingsUnderADocumentsNameAreMovedAsideUntouched) {
    // `plant` puts the thing under the document's name; `kept` is the file type expected there
    // after the load and on the aside copy after the save.
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> plant;
        std::filesystem::file_type kept;
    };
    const Case cases[] = {
        {"a pipe", [](const auto& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
         std::filesystem::file_type::fifo},
        {"a link to /dev/zero",
         [](const auto& file) { std::filesystem::create_symlink("/dev/zero", file); },
         std::filesystem::file_type::symlink},
        {"a link to itself",
         [](const auto& file) { std::filesystem::create_symlink(file.filename(), file); },
         std::filesystem::file_type::symlink},
        {"a link to nowhere",
         [](const auto& file) { std::filesystem::create_symlink("nowhere", file); },
         std::filesystem::file_type::symlink},
        {"a folder", [](const auto& file) { std::filesystem::create_directory(file); },
         std::filesystem::file_type::directory},
        {"a file of 16 MiB and a byte",
         [](const auto& file) {
             // The file starts as a valid document and is then stretched with zeros past the
             // limit. Its beginning would load, trailing bytes being ignored, so only the size
             // check can refuse it.
             WriteFileAtomically(
                 file, FileSaveLoad::FileBytes(JsonTranslator(), GameData::_DefaultValue().get()));
             std::filesystem::resize_file(file, FileSaveLoad::kLargestFile + 1);
         },
         std::filesystem::file_type::regular},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own folder, log and store, so copies and messages of one cannot
        // satisfy another. The folder is declared before the game and therefore outlives it.
        TempDirectory folder;
        const std::filesystem::path file = folder.path / "gameData.dat";
        c.plant(file);
        LogCapture heard;
        GameState game;
        game.Start(std::make_unique<SaveLoadMobile>(game, folder.path));
        ASSERT_TRUE(game.GameProgress());
        EXPECT_EQ(game.GameProgress()->selectedType, CollectableType::seashell);
        EXPECT_TRUE(heard.Contains("error on path gameData: "));
        // Being unreadable must not be reported as being absent. The link to nowhere is the sharp
        // case: an existence check that follows links would call it missing.
        EXPECT_FALSE(heard.Contains("Path gameData does not exisit"));
        // symlink_status looks at the link itself; status would follow it and report the target or
        // an error.
        EXPECT_EQ(std::filesystem::symlink_status(file).type(), c.kept);  // loading changes nothing

        // Tea differs from the default seashell, so finding it in the file below proves that this
        // save was written.
        game.GameProgress()->selectedType = CollectableType::tea;
        game.SaveData(game.GameProgress());
        std::vector<std::filesystem::path> copies = AsideCopiesIn(folder.path, "gameData.dat");
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(std::filesystem::symlink_status(copies[0]).type(), c.kept);
        EXPECT_EQ(FileSaveLoad::ReadDocument<GameData>(JsonTranslator(), ReadWholeFile(file))
                      ->selectedType,
                  CollectableType::tea);
    }
}

// Loading must not block on a pipe in the CLI either: `save check` reads as the game does, and a
// document the game would not load fails the check.
TEST_F(FileSaveLoadTest, SaveCheckOverAPipeAnswersAndFails) {
    // Opening a pipe for reading normally waits until somebody opens it for writing, and nobody
    // does here. A command that opened it that way would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo(File("unlocked.dat").c_str(), 0600), 0);
    auto check = test::Run(TWINLESS_CLI_PATH, {"save", "check", directory.path.string()});
    EXPECT_EQ(check.exitCode, 1) << check.err;
    EXPECT_NE(check.err.find("is not a regular file"), std::string::npos) << check.err;
}

// A file the game may not open is kept as well: the process drops to an unprivileged user when it
// runs as root, for whom permissions would not hold.
TEST_F(FileSaveLoadTest, FileTheGameMayNotOpenIsNeverOverwritten) {
    const std::string progress = FileSaveLoad::FileBytes(JsonTranslator(), GameWithScores().get());
    Put("gameData.dat", progress);
    ASSERT_EQ(::chmod(File("gameData.dat").c_str(), 0), 0);
    const uid_t nobody = 65534;
    // The unprivileged user must own the folder, because moving a file aside and making a new one
    // need write permission on the folder, not on the file. The file keeps mode 0, so even its
    // owner is refused when opening it.
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(directory.path.c_str(), nobody, nobody), 0);
        ASSERT_EQ(::chown(File("gameData.dat").c_str(), nobody, nobody), 0);
    }
    // The privileges are dropped in a child because the test process could not take them back. The
    // fixture's store has not been started, so it has no writer thread that the fork would lose.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The group goes first: once the user is no longer root, setgid would be refused. When the
        // tests run as an ordinary user, nothing is dropped.
        if (::geteuid() == 0 && (::setgid(nobody) != 0 || ::setuid(nobody) != 0)) ::_exit(10);
        Log::SetEcho(false);
        LogCapture heard;
        GameState game;
        game.Start(std::make_unique<SaveLoadMobile>(game, directory.path));
        // The child leaves through _exit on each path, so its copies of the fixture's objects are
        // never destroyed; the directory's destructor would otherwise run while the parent still
        // needs the folder. The exit code carries the result back.
        if (!heard.Contains("error on path gameData: cannot open") ||
            !heard.Contains("Permission denied"))
            ::_exit(11);
        game.SaveData(game.GameProgress());
        ::_exit(AsideCopiesIn(directory.path, "gameData.dat").size() == 1 ? 0 : 12);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child killed by a signal has no exit code, so this must hold before WEXITSTATUS means
    // anything.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0)
        << "10: cannot drop privileges, 11: not refused, 12: not moved aside";
    auto copies = AsideCopies("gameData.dat");
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(ReadWholeFile(copies[0]),
              progress);  // root reads it still: the progress is all there
    EXPECT_EQ(FileSaveLoad::ReadDocument<GameData>(JsonTranslator(), Contents("gameData.dat"))
                  ->CurrentScores()
                  .size(),
              0u);
}

TEST_F(FileSaveLoadTest, FirstSaveMakesAMissingDataDirectoryLoadingDoesNot) {
    GameState store;
    const std::filesystem::path missing = directory.path / "share" / "twinless";
    store.Start(std::make_unique<SaveLoadMobile>(store, missing));
    // Two levels, "share" and "twinless", are absent. A mere start must leave them so; the first
    // save makes both.
    EXPECT_FALSE(std::filesystem::exists(missing));
    store.SaveData(store.PlayerSettings());
    EXPECT_TRUE(std::filesystem::exists(missing / "playerSettings.dat"));
    struct stat info {};
    ASSERT_EQ(::stat(missing.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST_F(FileSaveLoadTest, FailedWritesAreLoggedAndTheDocumentIsStillBroadcast) {
    Put("file", "a file where the data directory would go");
    GameState elsewhere;
    // The parent of the data directory is a regular file, so no directory can be made below it and
    // every save must fail.
    elsewhere.Start(std::make_unique<SaveLoadMobile>(elsewhere, File("file") / "twinless"));
    int heard = 0;
    // Registered after Start, so the defaults delivered at start-up are not counted and 1 means
    // the failed save alone.
    elsewhere.AddUpdate<UnlockData>([&](std::shared_ptr<UnlockData>) { ++heard; });
    log.Clear();
    elsewhere.SaveData(elsewhere.UnlockData());
    EXPECT_EQ(heard, 1);
    ASSERT_EQ(log.Count(LogLevel::error), 1);
    EXPECT_TRUE(log.Contains("cannot make the data directory"));

    log.Clear();
    // Goes straight to the back end, past the store. The translator throws for a null object; Save
    // turns that into a log line.
    elsewhere.SaveLoad()->Save(nullptr);
    EXPECT_TRUE(log.Contains("Object attemping to translate into Json string is null"));
}

TEST_F(FileSaveLoadTest, TheWebBackEndTellsTheDataWrittenListenerAfterEachSaveWithTheFileInPlace) {
    std::vector<bool> fileThereAtNotice;
    // The listener looks at the disk at the moment it is told, so an entry is true only when the
    // notice comes after the file is in place.
    SetDataWrittenListener(
        [&] { fileThereAtNotice.push_back(std::filesystem::exists(File("unlocked.dat"))); });
    SaveLoadWebGL web(store, directory.path);
    web.Save(UnlockData::_DefaultValue().get());
    web.Save(UnlockData::_DefaultValue().get());
    SaveLoadMobile mobile(store, directory.path);
    mobile.Save(GameData::_DefaultValue().get());
    // The listener refers to locals of this test and must be removed before they go. The save
    // after it, like the one of the mobile back end, adds no entry: four saves, two notices.
    SetDataWrittenListener(nullptr);
    web.Save(UnlockData::_DefaultValue().get());
    EXPECT_EQ(fileThereAtNotice, (std::vector<bool>{true, true}));
}

namespace {

// A collection whose text is far over what is written on the main thread.
std::shared_ptr<CollectionData> LongCollection(size_t records) {
    auto collection = CollectionData::_DefaultValue();
    for (size_t i = 0; i < records; ++i) {
        auto record = std::make_shared<CollectionStateData>();
        record->collectableType = CollectableType::gem;
        record->collectionElements = {{"GemShape", "dimond"},
                                      {"GemColor", "shade" + std::to_string(i)}};
        collection->collectedCollectables.push_back(record);
    }
    return collection;
}

// Translating the document back to text gives one string to compare, which is equal only if the
// members, the records and their order are.
std::string CollectionJsonIn(const std::filesystem::path& file) {
    const JsonTranslator translator;
    return translator.TranslateToJson(
        FileSaveLoad::ReadDocument<CollectionData>(translator, ReadWholeFile(file)).get());
}

}  // namespace

TEST_F(FileSaveLoadTest, DataFolderRemovedWhileTheGameRunsIsMadeAgainByTheNextSave) {
    const std::filesystem::path folder = directory.path / "share" / "twinless";
    GameState game;
    game.Start(std::make_unique<SaveLoadMobile>(game, folder));
    auto& backEnd = static_cast<FileSaveLoad&>(*game.SaveLoad());
    // A short document is written at once, a long one by the writer thread.
    const std::shared_ptr<ISaveable> documents[] = {UnlockData::_DefaultValue(),
                                                    LongCollection(5000)};
    for (const auto& document : documents) {
        SCOPED_TRACE(document->PathName());
        game.SaveData(document);
        // The writer must be idle before the folder is removed; otherwise it could still be
        // writing while the tree is deleted.
        backEnd.Flush();
        std::filesystem::remove_all(directory.path / "share");
        log.Clear();
        game.SaveData(document);
        // Waits for the long document and also brings out any failure of the writer thread, which
        // would reach the log only with the next call.
        backEnd.Flush();
        EXPECT_EQ(log.Count(LogLevel::error), 0);
        EXPECT_TRUE(std::filesystem::exists(backEnd.PathFor(document->PathName())));
    }
}

TEST_F(FileSaveLoadTest, LongDocumentsReachTheDiskInTheOrderSavedAndTheLatestWins) {
    BackEnd();
    const JsonTranslator translator;
    auto collection = LongCollection(3000);
    // Twenty saves of 2999 down to 2980 records follow one another without waiting.
    for (int i = 0; i < 20; ++i) {
        collection->collectedCollectables
            .pop_back();  // changed after each save: the copy saved stays as it was
        store.SaveData(collection);
    }
    // The text for 2980 records, what is left after the loop.
    const std::string longest = translator.TranslateToJson(collection.get());
    // A short version right behind the long ones still waits for them: the file ends short.
    auto shorter = LongCollection(2);
    store.SaveData(shorter);
    BackEnd().Flush();
    EXPECT_EQ(CollectionJsonIn(File("CollectionData.dat")),
              translator.TranslateToJson(shorter.get()));

    store.SaveData(collection);
    // No Flush stands in between on purpose. Had the load not waited, it would have found the
    // two-record file and the comparison below would fail.
    BackEnd().Load<CollectionData>("CollectionData");  // a load waits for the save before it
    EXPECT_EQ(translator.TranslateToJson(store.CollectionData().get()), longest);
    EXPECT_EQ(log.Count(LogLevel::error), 0);  // the start-up's four missing files are messages
}

TEST_F(FileSaveLoadTest, TheStoreEndsOnlyOnceItsWritesAreOnTheDisk) {
    const JsonTranslator translator;
    // Over two million characters, so the write is very likely still running when the block ends.
    // Nothing flushes: ending the game alone has to wait for it.
    auto collection = LongCollection(20000);
    {
        GameState game;
        game.Start(std::make_unique<SaveLoadMobile>(game, directory.path));
        game.SaveData(collection);
    }
    EXPECT_EQ(CollectionJsonIn(File("CollectionData.dat")),
              translator.TranslateToJson(collection.get()));
}

TEST_F(FileSaveLoadTest, AFailureOfTheWriterThreadIsLoggedByTheNextCall) {
    const std::filesystem::path folder = directory.path / "data";
    GameState game;
    game.Start(std::make_unique<SaveLoadMobile>(game, folder));
    // Loading made no folder, so the name "data" is still free for a plain file that blocks the
    // save.
    Put("data", "a file where the data folder was");
    log.Clear();
    game.SaveData(LongCollection(5000));
    // The failure happens on the writer thread and is logged by the next call into the back end.
    // Checking the log without this call could come too early.
    static_cast<FileSaveLoad&>(*game.SaveLoad()).Flush();
    ASSERT_EQ(log.Count(LogLevel::error), 1);
    EXPECT_TRUE(log.Contains("the data directory is not a directory"));
}
