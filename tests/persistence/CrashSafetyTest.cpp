// A process killed while it saves leaves the old document or the new one, never a torn file, and
// never loses a file it could not read: a child saves by turns, from the main thread and from the
// writer thread, until it is killed with SIGKILL at a random moment.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "persistence/FileSaveLoad.h"
#include "persistence/GameState.h"
#include "persistence/TempDirectory.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/io/AtomicFile.h"

using namespace twinless;

namespace {

std::shared_ptr<GameData> LongDocument() {
    auto game = GameData::_DefaultValue();
    for (int c = 0; c < CollectableTypeCount(); ++c) {
        game->selectedType = static_cast<CollectableType>(c);
        for (int s = 0; s < 5; ++s) game->AddScore(1000 + 37 * s + c);
    }
    for (int t = 0; t < kTutorialTypeCount; ++t) game->SeenTutorial(static_cast<TutorialType>(t));
    return game;
}

// Long enough to go to the writer thread.
std::shared_ptr<CollectionData> Collection(size_t records, const std::string& shade) {
    auto collection = CollectionData::_DefaultValue();
    // The number after the shade makes each record different (ruby0, ruby1 and so on), so a lost
    // or misplaced record shows in the comparison.
    for (size_t i = 0; i < records; ++i) {
        auto record = std::make_shared<CollectionStateData>();
        record->collectableType = CollectableType::gem;
        record->collectionElements = {{"GemShape", "dimond"},
                                      {"GemColor", shade + std::to_string(i)}};
        collection->collectedCollectables.push_back(record);
    }
    return collection;
}

// A year of daily games: long enough to go to the writer thread too.
std::shared_ptr<Statistics> Played(int days, int32_t score) {
    auto statistics = Statistics::_DefaultValue();
    for (int d = 0; d < days; ++d) {
        statistics->RecordGame(static_cast<CollectableType>(d % CollectableTypeCount()), score + d);
        statistics->RecordDaily(CalendarDate{2027, 1, 2}.Plus(d), CollectableType::gem, score,
                                false);
    }
    return statistics;
}

struct Documents {
    std::shared_ptr<GameData> shorter = GameData::_DefaultValue(), longer = LongDocument();
    std::shared_ptr<CollectionData> first = Collection(1200, "ruby"),
                                    second = Collection(1500, "jade");
    std::shared_ptr<Statistics> fewer = Played(3, 4), more = Played(1200, 9);
};

// A child that ends by itself says that one of its saves failed.
constexpr int kSaveFailed = 3;

// Starts over the folder (whose unlocked.dat it cannot read) and saves for ever.
[[noreturn]] void SaveForever(const std::filesystem::path& directory, const Documents& documents) {
    Log::SetEcho(false);
    static int failures = Log::AddSink([](const LogEntry& entry) {
        if (entry.level == LogLevel::error && entry.text.rfind("error on path", 0) != 0)
            ::_exit(kSaveFailed);
    });
    (void)failures;
    GameState store;
    store.Start(std::make_unique<SaveLoadMobile>(store, directory));
    for (;;) {
        store.SaveData(documents.shorter);
        store.SaveData(documents.first);
        store.SaveData(documents.fewer);
        store.SaveData(store.UnlockData());
        store.SaveData(documents.longer);
        store.SaveData(documents.second);
        store.SaveData(documents.more);
    }
}

// Documents are compared by their JSON, which covers all that is stored and prints readably when a
// check fails.
std::string JsonOf(const JsonTranslator& translator, const ISaveable* document) {
    return translator.TranslateToJson(document);
}

template <class T>
std::string JsonIn(const JsonTranslator& translator, const std::filesystem::path& file) {
    // Reads the file as the game does; the test counts on an exception here when the bytes are no
    // whole document.
    return JsonOf(translator, FileSaveLoad::ReadDocument<T>(translator, ReadWholeFile(file)).get());
}

// Whether these bytes are still somewhere in the folder: as the file itself or as a copy aside.
bool Kept(const std::filesystem::path& file, const std::string& bytes) {
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
        const std::string name = entry.path().filename().string();
        // Skips a name that is neither the file's own nor begins with it followed by
        // ".unreadable-"; rfind with position 0 matches only at the start.
        if (name != file.filename().string() &&
            name.rfind(file.filename().string() + ".unreadable-", 0) != 0)
            continue;
        if (ReadWholeFile(entry.path()) == bytes) return true;
    }
    return false;
}

}  // namespace

TEST(CrashSafety, KilledWhileSavingLeavesTheOldOrTheNewDocumentAndLosesNothingUnreadable) {
    testsupport::TempDirectory directory;
    const JsonTranslator translator;
    const Documents documents;
    const std::filesystem::path game = directory.path / "gameData.dat";
    const std::filesystem::path collection = directory.path / "CollectionData.dat";
    const std::filesystem::path unlocks = directory.path / "unlocked.dat";
    const std::filesystem::path statistics = directory.path / "statistics.dat";
    WriteFileAtomically(game, FileSaveLoad::FileBytes(translator, documents.longer.get()));
    WriteFileAtomically(collection, FileSaveLoad::FileBytes(translator, documents.second.get()));
    WriteFileAtomically(statistics, FileSaveLoad::FileBytes(translator, documents.more.get()));
    const std::string games[] = {JsonOf(translator, documents.shorter.get()),
                                 JsonOf(translator, documents.longer.get())};
    const std::string collections[] = {JsonOf(translator, documents.first.get()),
                                       JsonOf(translator, documents.second.get())};
    const std::string statisticsTexts[] = {JsonOf(translator, documents.fewer.get()),
                                           JsonOf(translator, documents.more.get())};

    constexpr int kills = 500;
    Pcg32 moments(20261224);
    int killedMidWrite = 0;
    for (int kill = 0; kill < kills; ++kill) {
        const std::string damaged = "damaged unlocks " + std::to_string(kill);
        WriteFileAtomically(unlocks, damaged);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveForever(directory.path, documents);
        std::this_thread::sleep_for(std::chrono::microseconds(moments.Bounded(25000)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the child ended by itself";

        if (SomethingAt(TemporaryPathFor(game, child)) ||
            SomethingAt(TemporaryPathFor(collection, child)) ||
            SomethingAt(TemporaryPathFor(statistics, child)))
            ++killedMidWrite;
        std::string json;
        ASSERT_NO_THROW(json = JsonIn<GameData>(translator, game))
            << "torn file after kill " << kill;
        ASSERT_TRUE(json == games[0] || json == games[1]) << "kill " << kill << ": " << json;
        ASSERT_NO_THROW(json = JsonIn<CollectionData>(translator, collection))
            << "torn file after kill " << kill;
        ASSERT_TRUE(json == collections[0] || json == collections[1]) << "kill " << kill;
        ASSERT_NO_THROW(json = JsonIn<Statistics>(translator, statistics))
            << "torn file after kill " << kill;
        ASSERT_TRUE(json == statisticsTexts[0] || json == statisticsTexts[1]) << "kill " << kill;
        ASSERT_TRUE(Kept(unlocks, damaged)) << "the unreadable file was lost at kill " << kill;
    }
    // Evidence that the kills landed inside saves, not only between them.
    RecordProperty("killedMidWrite", killedMidWrite);
    std::cout << "kills that left a temporary file behind: " << killedMidWrite << " of " << kills
              << "\n";
}

// Two processes saving into one folder at once (the CLI beside a game, or two games where the
// folder's lock could not be taken) each write through a temporary file of their own: neither
// removes or renames the other's, so no save fails and every file is one whole document.
TEST(CrashSafety, TwoProcessesSavingIntoOneFolderNeverSpoilEachOthersWrites) {
    testsupport::TempDirectory directory;
    const JsonTranslator translator;
    const Documents documents;
    const std::filesystem::path game = directory.path / "gameData.dat";
    const std::filesystem::path collection = directory.path / "CollectionData.dat";
    const std::string games[] = {JsonOf(translator, documents.shorter.get()),
                                 JsonOf(translator, documents.longer.get())};
    const std::string collections[] = {JsonOf(translator, documents.first.get()),
                                       JsonOf(translator, documents.second.get())};
    WriteFileAtomically(game, FileSaveLoad::FileBytes(translator, documents.longer.get()));
    WriteFileAtomically(collection, FileSaveLoad::FileBytes(translator, documents.second.get()));
    Pcg32 moments(20270103);
    for (int kill = 0; kill < 150; ++kill) {
        pid_t children[2];
        for (pid_t& child : children) {
            child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) SaveForever(directory.path, documents);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(5000 + moments.Bounded(25000)));
        for (pid_t child : children) ::kill(child, SIGKILL);
        for (pid_t child : children) {
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            ASSERT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == kSaveFailed)
                << "a save failed at round " << kill;
            ASSERT_TRUE(WIFSIGNALED(status)) << "a child ended by itself at round " << kill;
        }
        std::string json;
        ASSERT_NO_THROW(json = JsonIn<GameData>(translator, game)) << "torn file at round " << kill;
        ASSERT_TRUE(json == games[0] || json == games[1]) << "round " << kill << ": " << json;
        ASSERT_NO_THROW(json = JsonIn<CollectionData>(translator, collection))
            << "torn file at round " << kill;
        ASSERT_TRUE(json == collections[0] || json == collections[1]) << "round " << kill;
    }
}
