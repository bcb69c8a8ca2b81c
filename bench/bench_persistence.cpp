// Saving and loading the documents. A crash-safe save (temporary file, flush, rename, flush of the
// directory) against the bare minimum a save must do (write, flush, rename), on the same bytes;
// start-up's load of all four documents; the merge of a device's collection with the server's;
// and what a save of a 16 MiB document costs the frame that asks for it, against what writing it
// whole costs the writer thread. Disk timings drift with the
// machine's load: compare them with --benchmark_enable_random_interleaving=true.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "model/AttributeList.h"
#include "persistence/FileSaveLoad.h"
#include "persistence/GameState.h"
#include "persistence/ProgressMerge.h"
#include "platform/core/Log.h"
#include "platform/io/AtomicFile.h"

using namespace twinless;

namespace {

// A folder next to where the game keeps its data would be: the system's temporary folder.
class BenchDirectory {
  public:
    BenchDirectory() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "twinless-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a temporary directory");
        path = pattern;
    }
    ~BenchDirectory() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
};

// 40 scores (five for each of the eight sets) and the four tutorials.
std::shared_ptr<GameData> PlayedGame() {
    auto game = GameData::_DefaultValue();
    for (int c = 0; c < CollectableTypeCount(); ++c) {
        game->selectedType = static_cast<CollectableType>(c);
        for (int s = 0; s < 5; ++s) game->AddScore(10 + 7 * s + c);
    }
    for (int t = 0; t < kTutorialTypeCount; ++t) game->SeenTutorial(static_cast<TutorialType>(t));
    return game;
}

void SaveGameData(benchmark::State& state) {
    Log::SetEcho(false);
    BenchDirectory directory;
    GameState store;
    SaveLoadMobile backEnd(store, directory.path);
    auto game = PlayedGame();
    for (auto _ : state) backEnd.Save(game.get());
    state.SetLabel(std::to_string(FileSaveLoad::FileBytes(JsonTranslator(), game.get()).size()) +
                   " bytes");
}

// The bare save, and with `flushDirectory` also the flush of the directory entry.
void BareSave(benchmark::State& state, bool flushDirectory) {
    BenchDirectory directory;
    const std::string bytes = FileSaveLoad::FileBytes(JsonTranslator(), PlayedGame().get());
    const std::string target = (directory.path / "gameData.dat").string();
    const std::string temporary = target + ".tmp";
    for (auto _ : state) {
        int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != ssize_t(bytes.size()) ||
            ::fsync(fd) != 0 || ::close(fd) != 0 ||
            ::rename(temporary.c_str(), target.c_str()) != 0) {
            state.SkipWithError("bare write failed");
            break;
        }
        if (flushDirectory) {
            int dir = ::open(directory.path.c_str(), O_RDONLY | O_DIRECTORY);
            ::fsync(dir);
            ::close(dir);
        }
    }
}

void BareWriteFsyncRename(benchmark::State& state) {
    BareSave(state, false);
}
void BareWriteFsyncRenameFsyncDirectory(benchmark::State& state) {
    BareSave(state, true);
}

// The CPU part of a save: the JSON text and its file wrapper.
void TranslateGameData(benchmark::State& state) {
    auto game = PlayedGame();
    JsonTranslator translator;
    for (auto _ : state) benchmark::DoNotOptimize(FileSaveLoad::FileBytes(translator, game.get()));
}

void LoadAllDocuments(benchmark::State& state) {
    Log::SetEcho(false);
    BenchDirectory directory;
    {
        GameState writer;
        writer.debugInit = true;
        writer.Start(directory.path);
        auto game = PlayedGame();
        writer.SaveData(game);
    }
    for (auto _ : state) {
        GameState store;
        store.Start(directory.path);
        benchmark::DoNotOptimize(store.UnlockData());
    }
}

// Documents whose file is just under the 16 MiB that the game reads: a collection of that many
// records (the likeliest long document), and the worst case for the copy a save makes on the main
// thread, a score list of millions of small numbers.
constexpr size_t kLongFileBytes = FileSaveLoad::kLargestFile - 4096;

std::shared_ptr<CollectionData> LongCollection() {
    auto collection = CollectionData::_DefaultValue();
    auto add = [&](size_t i) {
        auto record = std::make_shared<CollectionStateData>();
        record->collectableType = CollectableType::gem;
        record->collectionElements = {{"GemShape", "dimond"},
                                      {"GemColor", "shade" + std::to_string(100000 + i)}};
        collection->collectedCollectables.push_back(record);
    };
    add(0);
    const size_t one = JsonTranslator().TranslateToJson(collection.get()).size();
    add(1);
    const size_t perRecord = JsonTranslator().TranslateToJson(collection.get()).size() - one;
    for (size_t i = 2; i < kLongFileBytes / perRecord; ++i) add(i);
    return collection;
}

std::shared_ptr<GameData> LongScores() {
    auto game = GameData::_DefaultValue();
    // "7," per score, less the rest of the document.
    game->ScoreForCollectable(CollectableType::seashell).assign(kLongFileBytes / 2 - 1024, 7);
    return game;
}

std::shared_ptr<ISaveable> LongDocument(int which) {
    if (which == 0) return LongCollection();
    return LongScores();
}

// The main thread's part of a save: what the frame that saves pays. The writer thread meanwhile
// writes what it is given, the newest waiting save replacing the one before.
void SaveLongDocumentInAFrame(benchmark::State& state) {
    Log::SetEcho(false);
    BenchDirectory directory;
    GameState store;
    store.Start(std::make_unique<SaveLoadMobile>(store, directory.path));
    auto document = LongDocument(int(state.range(0)));
    for (auto _ : state) store.SaveData(document);
    static_cast<FileSaveLoad&>(*store.SaveLoad()).Flush();  // after the timed loop: not counted
    state.SetLabel(std::to_string(std::filesystem::file_size(directory.path /
                                                             (document->PathName() + ".dat"))) +
                   " bytes");
}

// What writing the document costs whoever writes it: the text, its wrapper and the crash-safe
// write.
void WriteLongDocumentWhole(benchmark::State& state) {
    BenchDirectory directory;
    auto document = LongDocument(int(state.range(0)));
    const JsonTranslator translator;
    for (auto _ : state)
        WriteFileAtomically(directory.path / "long.dat",
                            FileSaveLoad::FileBytes(translator, document.get()));
}

// Start-up's read of one such document: read, unwrapped, parsed and repaired.
void LoadLongDocument(benchmark::State& state) {
    Log::SetEcho(false);
    BenchDirectory directory;
    auto document = LongDocument(int(state.range(0)));
    WriteFileAtomically(directory.path / (document->PathName() + ".dat"),
                        FileSaveLoad::FileBytes(JsonTranslator(), document.get()));
    for (auto _ : state) {
        GameState store;
        store.Start(directory.path);
        benchmark::DoNotOptimize(store.CollectionData());
    }
}

// A collection of `records` records as a long-played or tampered copy holds them: every piece the
// game has, over and over, and records that name no piece (values no set has, `junk` in each).
std::shared_ptr<CollectionData> CrowdedCollection(size_t records, const std::string& junk) {
    const AttributeList sets;
    std::vector<CollectionStateDataPtr> pieces;
    for (const auto& set : sets.AllAttributes()) {
        for (const auto& piece : sets.AllCombonations(*set))
            pieces.push_back(std::make_shared<CollectionStateData>(*piece));
    }
    auto collection = CollectionData::_DefaultValue();
    for (size_t i = 0; i < records; ++i) {
        if (i % 2 == 0) {
            collection->collectedCollectables.push_back(pieces[(i / 2) % pieces.size()]);
        } else {
            auto record = std::make_shared<CollectionStateData>();
            record->collectableType = CollectableType::gem;
            record->collectionElements = {{"GemShape", "dimond"},
                                          {"GemColor", junk + std::to_string(i)}};
            collection->collectedCollectables.push_back(record);
        }
    }
    return collection;
}

// The device's collection meets the server's at start-up, on the main thread. Arg: records a
// side, half of them junk: 80,000 hold 40,000 junk records a side, and 131,000 come to the 16 MiB
// of text a file may hold (the label gives one side's size).
void MergeCollections(benchmark::State& state) {
    const size_t records = size_t(state.range(0));
    const auto mine = CrowdedCollection(records, "mine");
    const auto theirs = CrowdedCollection(records, "theirs");
    for (auto _ : state) {
        state.PauseTiming();
        CollectionData merged = *mine;
        state.ResumeTiming();
        MergeProgress(merged, *theirs, true);
        benchmark::DoNotOptimize(merged.collectedCollectables.data());
    }
    state.SetLabel(std::to_string(JsonTranslator().TranslateToJson(mine.get()).size() >> 10) +
                   " KiB a side");
}

}  // namespace

BENCHMARK(MergeCollections)
    ->ArgName("records")
    ->Arg(80000)
    ->Arg(131000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);
BENCHMARK(SaveLongDocumentInAFrame)
    ->ArgName("scores")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
BENCHMARK(WriteLongDocumentWhole)
    ->ArgName("scores")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(LoadLongDocument)
    ->ArgName("scores")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(SaveGameData)->Unit(benchmark::kMicrosecond)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(BareWriteFsyncRename)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
BENCHMARK(BareWriteFsyncRenameFsyncDirectory)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
BENCHMARK(TranslateGameData)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
BENCHMARK(LoadAllDocuments)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
