// Saving and loading the documents. A crash-safe save (temporary file, flush, rename, flush of the
// directory) against the bare minimum a save must do (write, flush, rename), on the same bytes;
// and start-up's load of all four documents. Disk timings drift with the machine's load: compare
// them with --benchmark_enable_random_interleaving=true.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "persistence/FileSaveLoad.h"
#include "persistence/GameState.h"
#include "platform/core/Log.h"

using namespace twinless;

namespace {

// A folder next to where the game keeps its data would be: the system's temporary folder.
class BenchDirectory {
public:
    BenchDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "twinless-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary directory");
        path = pattern;
    }
    ~BenchDirectory() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
};

// 40 scores (five for each of the eight sets) and the four tutorials.
std::shared_ptr<GameData> PlayedGame() {
    auto game = GameData::_DefaultValue();
    for (int c = 0; c < kCollectableTypeCount; ++c) {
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
    state.SetLabel(std::to_string(FileSaveLoad::FileBytes(JsonTranslator(), game.get()).size()) + " bytes");
}

// The bare save, and with `flushDirectory` also the flush of the directory entry.
void BareSave(benchmark::State& state, bool flushDirectory) {
    BenchDirectory directory;
    const std::string bytes = FileSaveLoad::FileBytes(JsonTranslator(), PlayedGame().get());
    const std::string target = (directory.path / "gameData.dat").string();
    const std::string temporary = target + ".tmp";
    for (auto _ : state) {
        int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != ssize_t(bytes.size()) || ::fsync(fd) != 0 ||
            ::close(fd) != 0 || ::rename(temporary.c_str(), target.c_str()) != 0) {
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

void BareWriteFsyncRename(benchmark::State& state) { BareSave(state, false); }
void BareWriteFsyncRenameFsyncDirectory(benchmark::State& state) { BareSave(state, true); }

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

}  // namespace

BENCHMARK(SaveGameData)->Unit(benchmark::kMicrosecond)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(BareWriteFsyncRename)->Unit(benchmark::kMicrosecond)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(BareWriteFsyncRenameFsyncDirectory)->Unit(benchmark::kMicrosecond)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(TranslateGameData)->Unit(benchmark::kMicrosecond)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(LoadAllDocuments)->Unit(benchmark::kMicrosecond)->Repetitions(15)->ReportAggregatesOnly(true);
