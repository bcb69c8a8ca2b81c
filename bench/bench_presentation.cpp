// A new board on screen: the grid of 60 pieces (the largest board of the game's difficulty table
// is below this) is cleared and rebuilt as the board manager does after each correct tap: every
// item cloned and constructed, laid out in rows, then one frame in which the items' layers start
// and copy their view templates, the layout groups place them, the canvas draws them and the
// previous board's items are freed. Target: at most 2 ms (median) for the board and its frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "board/BoardState.h"
#include "model/AttributeList.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiEngine.h"
#include "presentation/BoardDisplay.h"
#include "presentation/PieceTemplates.h"

namespace twinless {
namespace {

// Sixty pieces of a set: every piece but the last repeated, then the last as the unique one.
std::shared_ptr<IBoardState> SixtyOf(CollectableType type) {
    const AttributeList attributes;
    const auto all = attributes.AllCombonations(attributes.GetAttributesForCollectable(type));
    const size_t twins = all.size() - 1;
    auto pieces = std::make_shared<PieceList>();
    for (size_t i = 0; i < 59; ++i) pieces->push_back(all[i % twins]);
    pieces->push_back(all[twins]);
    return std::make_shared<BoardState>(pieces, all[twins]);
}

// Pieces of many views, so the template copies are of every kind a cake board has.
std::shared_ptr<IBoardState> SixtyCakes() {
    return SixtyOf(CollectableType::cake);
}

struct BoardScene {
    UiEngine engine;
    BoardDisplay* board = nullptr;

    explicit BoardScene(bool colorSymbols = false) {
        engine.SetScreen({1080, 1920});
        engine.Scenes().Register("Board", [this, colorSymbols](Node& root) {
            Node& canvas = root.AddChild("Canvas");
            canvas.AddComponent<Canvas>();
            AddDisplayFactory(root).alwaysShowColorSymbols = colorSymbols;
            Node& area = canvas.AddChild("Board");
            area.SetSizeDelta({900, 1200});
            // The game board's spacing and largest piece.
            CollectableGridDisplay& grid =
                AddCollectableGrid(area, {20, 300}, CollectableTemplate(PieceMaterials::Make()));
            board = &canvas.AddChild("BoardDisplay").AddComponent<BoardDisplay>();
            board->collectableGridDisplay = grid;
        });
        engine.LoadSceneNow("Board");
        engine.Frame(1.0f / 60);
    }
};

void BM_NewBoardOfSixtyPieces(benchmark::State& state) {
    BoardScene scene;
    const auto board = SixtyCakes();
    for (auto _ : state) {
        scene.board->MakeBoard(board);
        scene.engine.Frame(1.0f / 60);
    }
    state.counters["pieces"] = static_cast<double>(scene.board->BoardCollectables().size());
}
BENCHMARK(BM_NewBoardOfSixtyPieces)->Unit(benchmark::kMicrosecond);

// Winter wear carries two colour glyphs a piece, the most of any set: its board with the symbols
// off (0) and on (1).
void BM_NewWinterBoardWithSymbols(benchmark::State& state) {
    BoardScene scene(state.range(0) != 0);
    const auto board = SixtyOf(CollectableType::winter);
    for (auto _ : state) {
        scene.board->MakeBoard(board);
        scene.engine.Frame(1.0f / 60);
    }
}
BENCHMARK(BM_NewWinterBoardWithSymbols)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The layout alone: items made and sized, without the frame that draws them.
void BM_MakeAndLayOutSixtyItems(benchmark::State& state) {
    BoardScene scene;
    const auto board = SixtyCakes();
    for (auto _ : state) {
        scene.board->MakeBoard(board);
        state.PauseTiming();
        scene.engine.Frame(1.0f / 60);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MakeAndLayOutSixtyItems)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace twinless
