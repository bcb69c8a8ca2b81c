// BuildBoard for each set at difficulties 0, 20 and 100. The per-piece counter shows whether the
// cost grows linearly with the board.
#include <benchmark/benchmark.h>

#include "board/BoardFactory.h"
#include "platform/core/Random.h"

using namespace twinless;

// Times board building alone: the factory is made and set up before the loop, and pieces are
// summed across iterations for the counters.
static void BM_BuildBoard(benchmark::State& state) {
    auto type = static_cast<CollectableType>(state.range(0));
    auto difficulty = int32_t(state.range(1));
    // A constant seed on every call starts each run from the same random state.
    Random::Seed(1);
    BoardFactory factory(type);
    factory.SetDifficulty(difficulty);
    int64_t pieces = 0;
    for (auto _ : state) {
        auto board = factory.BuildBoard();
        pieces += int64_t(board->CollectableStates().size());
        benchmark::DoNotOptimize(board);
    }
    state.SetLabel(std::string(CollectableTypeName(type)));
    state.counters["pieces"] = double(pieces) / double(state.iterations());
    // Total pieces over elapsed time, inverted to seconds per piece: 1,000 pieces in 2 ms give 2
    // us.
    state.counters["perPiece"] = benchmark::Counter(
        double(pieces), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Eight sets times three difficulties: 24 runs, set in range(0), difficulty in range(1).
BENCHMARK(BM_BuildBoard)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 7, 1), {0, 20, 100}})
    ->Unit(benchmark::kMicrosecond);
