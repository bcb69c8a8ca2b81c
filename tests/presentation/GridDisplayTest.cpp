/*
 * Checks how pieces are arranged on the board and how the board reacts to play. The layout
 * arithmetic and the scaler's height rule are tested directly as static functions. The rest runs
 * in a chain of fixtures, each built on the last: a grid in a 900 by 1200 area, then a board
 * display wired to that grid and to a listener, then a correct selection effect fed from a game
 * state. Base constructors run first, so each fixture finds the canvas, grid or board it links to
 * already made. Tests hand states to the displays, step the engine with `Frames`, then read back
 * sizes, scales and child nodes.
 */
#include <gtest/gtest.h>

#include "board/BoardState.h"
#include "persistence/GameState.h"
#include "platform/ui/Canvas.h"
#include "presentation/BoardDisplay.h"
#include "presentation/BoardScaler.h"
#include "presentation/CorrectSelectionManager.h"
#include "presentation/PieceFeedback.h"
#include "presentation/PieceTemplates.h"
#include "presentation/PresentationFixture.h"
#include "presentation/UniformGridDisplay.h"

namespace twinless::test {
namespace {

// The worked examples of the layout, for a grid 900 wide and 1200 high, spacing 20, largest 300.
struct GridCase {
    int pieces;
    // Height of a piece over its width: 1.2 turns a cell 160 wide into one 192 high.
    float ratio;
    int columns, rows;
    float width, height;
};
// The uncapped widths take off one spacing per column, not one per gap: 7 pieces in 3 columns give
// (900 - 3 * 20) / 3 = 280, and 60 in 7 give (900 - 7 * 20) / 7 = 108.571. The column counts agree
// with the root of pieces * ratio * 900 / 1200 rounded up: 7 pieces give 2.29, hence 3, and 20 at
// ratio 1.2 give 4.24, hence 5.
const GridCase kGridCases[] = {
    {1, 1, 1, 1, 300, 300},  // capped at the largest size
    {5, 1, 2, 3, 300, 300},
    {7, 1, 3, 3, 280, 280},
    {12, 1, 3, 4, 280, 280},  // the root falls on 3 exactly: no extra column
    {16, 1, 4, 4, 205, 205},
    {20, 1.2f, 5, 4, 160, 192},
    {60, 1, 7, 9, 108.571f, 108.571f},
};

// Needs no scene, as both steps are static functions. The column count comes first because the
// layout takes it as input.
TEST(UniformGridLayout, ColumnsAndSizesFollowTheCountAndProportions) {
    for (const GridCase& c : kGridCases) {
        SCOPED_TRACE(std::to_string(c.pieces) + " pieces");
        const int columns = UniformGridDisplay::ColumnsFor(c.pieces, c.ratio, {900, 1200});
        EXPECT_EQ(columns, c.columns);
        // The computed count is passed on, not the expected one, so the sizes below test the two
        // steps as they work together.
        const GridLayout layout =
            UniformGridDisplay::LayoutFor(c.pieces, columns, c.ratio, {900, 1200}, 20, 300);
        EXPECT_EQ(layout.rows, c.rows);
        // The tolerance covers the table's rounding to three decimals, as in 108.571 for 108.5714.
        EXPECT_NEAR(layout.cellWidth, c.width, 1e-3);
        EXPECT_NEAR(layout.cellHeight, c.height, 1e-3);
    }
}

// Keeps the reported states in order of arrival, so a test can check both how many taps came
// through and which pieces they named.
struct CountingListener : Component, ICollectableListener {
    std::vector<ICollectableStatePtr> selected;
    void CollectableSelected(ICollectableStatePtr state) override {
        selected.push_back(std::move(state));
    }
};

class GridDisplayTest : public PresentationFixture {
  protected:
    GridDisplayTest() {
        Node& area = Area({900, 1200}, "Board");
        // Spacing 20 and largest size 300 have to match the numbers behind kGridCases, since the
        // item tests reuse its expected sizes.
        grid = &AddCollectableGrid(area, {20, 300}, CollectableTemplate(PieceMaterials::Make()));
        uniform = area.GetComponent<UniformGridDisplay>();
    }

    // `count` must not exceed the number of gems: resizing upwards would pad the list with null
    // states.
    std::vector<ICollectableStatePtr> Gems(int count) {
        auto all = AllPieces(CollectableType::gem);
        all.resize(static_cast<size_t>(count));
        return all;
    }

    // Row sizes (pieces per row) of the grid's current rows.
    std::vector<size_t> RowSizes() const {
        std::vector<size_t> sizes;
        // Entries that test false are passed over, so only rows that still exist are counted.
        for (const auto& row : uniform->HorizontalLayoutGroups()) {
            if (row) sizes.push_back(row->GetNode().ChildCount());
        }
        return sizes;
    }

    CollectableGridDisplay* grid = nullptr;
    UniformGridDisplay* uniform = nullptr;
};

// Takes the same table through the real grid, so that the rows and node sizes are shown to follow
// the computed layout.
TEST_F(GridDisplayTest, ItemsAreLaidOutInRowsOfTheChosenColumnsAtTheChosenSize) {
    for (const GridCase& c : kGridCases) {
        if (c.ratio != 1) continue;  // the gems are square; the tall case is covered above
        SCOPED_TRACE(std::to_string(c.pieces) + " pieces");
        // Lists are appended until a reset; without it each case would be laid out together with
        // the pieces of the cases before it.
        grid->ResetGrid();
        std::vector<ICollectableStatePtr> pieces;
        // Counts above 16, such as 60, repeat the gems from the start. Only the number and the
        // proportions matter to the layout.
        for (int i = 0; i < c.pieces; ++i)
            pieces.push_back(AllPieces(CollectableType::gem)[static_cast<size_t>(i % 16)]);
        auto items = grid->SetGridObjects(pieces, nullptr);
        ASSERT_EQ(items.size(), static_cast<size_t>(c.pieces));
        std::vector<size_t> expectedRows(static_cast<size_t>(c.rows),
                                         static_cast<size_t>(c.columns));
        // The last row takes what the full rows leave: 7 pieces in 3 rows of 3 leave 7 - 2 * 3 =
        // 1, and 60 in 9 rows of 7 leave 60 - 8 * 7 = 4.
        expectedRows.back() = static_cast<size_t>(c.pieces - (c.rows - 1) * c.columns);
        EXPECT_EQ(RowSizes(), expectedRows);
        for (const auto& item : items) {
            EXPECT_NEAR(item->GetNode().Size().x, c.width, 1e-3);
            EXPECT_NEAR(item->GetNode().Size().y, c.height, 1e-3);
        }
    }
}

TEST_F(GridDisplayTest, ArtPiecesAreLaidOutAtTheirTallerProportions) {
    auto items = grid->SetGridObjects(AllPieces(CollectableType::art), nullptr);
    ASSERT_EQ(items.size(), 30u);
    // Nothing here sets the ratio by hand; the grid has to take it from the art pieces it was
    // given.
    EXPECT_FLOAT_EQ(uniform->SpriteHeightWidthRatio(), 1.5f);
    EXPECT_FLOAT_EQ(items[0]->GetNode().Size().y, items[0]->GetNode().Size().x * 1.5f);
}

TEST_F(GridDisplayTest, TheLayoutGroupsPlaceTheRowsInsideTheArea) {
    auto items = grid->SetGridObjects(Gems(12), nullptr);
    // World positions are read only after the layout has had frames to run, unlike the item sizes
    // above, which are read at once.
    Frames(2);
    const Rect area = uniform->GetNode().WorldRect();
    float lastY = -1;
    for (size_t i = 0; i < items.size(); ++i) {
        const Rect rect = items[i]->Transform().WorldRect();
        EXPECT_GE(rect.x, area.x - 1e-3);
        EXPECT_LE(rect.x + rect.width, area.x + area.width + 1e-3);
        EXPECT_GE(rect.y, area.y - 1e-3);
        EXPECT_LE(rect.y + rect.height, area.y + area.height + 1e-3);
        // Twelve pieces make three columns, so indexes 0, 3, 6 and 9 start the rows. World y grows
        // downwards.
        if (i % 3 == 0) {
            EXPECT_GT(rect.y, lastY) << "each row lies below the one before";
            lastY = rect.y;
        }
    }
    // Neighbours in a row are one spacing apart.
    EXPECT_NEAR(items[1]->Transform().WorldRect().x - (items[0]->Transform().WorldRect().x + 280),
                20, 1e-2);
}

// The returned list holds everything in the grid, not just what the call added: 4 items, still 4
// after an empty list, then 4 + 2 = 6.
TEST_F(GridDisplayTest, AnEmptyListMakesNothingAndListsAreAppendedUntilAReset) {
    grid->SetGridObjects(Gems(4), nullptr);
    EXPECT_EQ(grid->SetGridObjects({}, nullptr).size(), 4u);
    EXPECT_EQ(RowSizes().size(), 2u) << "the empty list laid nothing out again";
    EXPECT_EQ(grid->SetGridObjects(Gems(2), nullptr).size(), 6u);
    grid->ResetGrid();
    EXPECT_TRUE(grid->BoardCollectables().empty());
    EXPECT_TRUE(uniform->HorizontalLayoutGroups().empty());
}

class BoardDisplayTest : public GridDisplayTest {
  protected:
    BoardDisplayTest() {
        listener = &canvas->AddChild("BoardManager").AddComponent<CountingListener>();
        Node& node = canvas->AddChild("BoardDisplay");
        board = &node.AddComponent<BoardDisplay>();
        // The board fills the inherited grid, so `RowSizes` and `uniform` describe the board's own
        // rows.
        board->collectableGridDisplay = *grid;
        board->boardManager = *listener;
    }

    // Pieces a, a, b, b, u: every piece has a twin but u, which sits at `uniqueAt`.
    std::shared_ptr<IBoardState> Board(int uniqueAt = 4) {
        auto gems = AllPieces(CollectableType::gem);
        auto pieces = std::make_shared<PieceList>(PieceList{gems[0], gems[0], gems[1], gems[1]});
        // `uniqueAt` must be 0 to 4, counted in the four twins: 0 gives u, a, a, b, b and 4 puts u
        // last.
        pieces->insert(pieces->begin() + uniqueAt, gems[2]);
        return std::make_shared<BoardState>(pieces, gems[2]);
    }

    // Flags are in item order, which stays that of the board as first made. An item counts as
    // hidden when it can no longer be selected.
    std::vector<bool> Hidden() const {
        std::vector<bool> hidden;
        for (const auto& item : board->BoardCollectables()) hidden.push_back(!item->Selectable());
        return hidden;
    }

    CountingListener* listener = nullptr;
    BoardDisplay* board = nullptr;
};

TEST_F(BoardDisplayTest, EveryBoardItemReportsItsTapToTheBoardManager) {
    auto state = Board();
    board->MakeBoard(state);
    Frames();
    ASSERT_EQ(board->BoardCollectables().size(), 5u);
    board->BoardCollectables()[2]->DidSelect();
    ASSERT_EQ(listener->selected.size(), 1u);
    // Compares the state pointers, so the report has to name the very state of the tapped item,
    // not merely an equal one.
    EXPECT_EQ(listener->selected[0], state->CollectableStates()[2]);
}

TEST_F(BoardDisplayTest, ANewBoardDealsInAsAWaveThatTakesTapsFromItsFirstFrame) {
    auto state = Board();
    board->MakeBoard(state);
    const auto& items = board->BoardCollectables();
    ASSERT_EQ(items.size(), 5u);  // two columns, three rows
    // Before any frame every item is dealing, the top left one first and the bottom one last, each
    // at full opacity from the start: a new board never looks dimmed.
    for (const auto& item : items) {
        EXPECT_TRUE(item->GetComponent<PieceFeedback>()->Dealing());
        EXPECT_FLOAT_EQ(item->GetNode().GetComponent<CanvasGroup>()->Alpha(), 1);
        EXPECT_NEAR(item->GetNode().LocalScale().x, 0.6f, 0.01f);
    }
    // The last item is tapped before a single frame has passed, while it still stands at about 0.6
    // of its size.
    items[4]->DidSelect();
    ASSERT_EQ(listener->selected.size(), 1u) << "a tap on an item still dealing in counts";
    Frames(6);  // 0.1 s: the first item is well on its way, the last (0.04 s later) behind it
    EXPECT_GT(items[0]->GetNode().LocalScale().x, items[4]->GetNode().LocalScale().x);
    Frames(2);  // past its peak the first one stands a little larger than at rest
    EXPECT_GT(items[0]->GetNode().LocalScale().x, 1.02f);
    Frames(10);  // 0.3 s in all: the wave (0.04 s of stagger and 0.2 s each) is over
    for (const auto& item : items) {
        EXPECT_FALSE(item->GetComponent<PieceFeedback>()->Dealing());
        EXPECT_FLOAT_EQ(item->GetNode().LocalScale().x, 1);
        EXPECT_FLOAT_EQ(item->GetNode().GetComponent<CanvasGroup>()->Alpha(), 1);
    }
}

// Only the feedback is driven here: the state sent to it reports a wrong tap, but the board is
// never updated, so all five items stay in place.
TEST_F(BoardDisplayTest, AWrongTapFlashesAndShakesTheTappedPieceAndItsTwinOnly) {
    WrongSelectionFeedback& wrong =
        canvas->AddChild("Wrong").AddComponent<WrongSelectionFeedback>();
    wrong.boardDisplay = *board;
    auto state = Board();
    board->MakeBoard(state);
    // Twenty frames, about 0.33 s, outlast the deal-in, so its scaling cannot mix with the effects
    // checked below.
    Frames(20);
    const ICollectableStatePtr tapped = state->CollectableStates()[2];
    wrong.StateUpdated(
        GamePlayState(GamePlayState::LastAction::wrong, CollectableType::gem, tapped, 0, 0));
    const auto& items = board->BoardCollectables();
    // The tapped piece has index 2 and its twin index 3 in a, a, b, b, u.
    const std::vector<bool> twins{false, false, true, true, false};
    // Looks in the middle of the shake, when the piece layer is off its resting place.
    Frames(3);
    for (size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        const PieceFeedback* feedback = items[i]->GetComponent<PieceFeedback>();
        EXPECT_EQ(feedback->Flashing(), twins[i]);
        EXPECT_EQ(feedback->Shaking(), twins[i]);
        // The ink mark and the ✕ badge are made only for the pieces that flash, inside the piece's
        // own layer so that they shake with it; the piece moves, not its place.
        EXPECT_EQ(items[i]->GetNode().Find("Piece/Flash") != nullptr, twins[i]);
        EXPECT_EQ(items[i]->GetNode().Find("Piece/Cross") != nullptr, twins[i]);
        EXPECT_EQ(items[i]->GetNode().Find("Piece")->LocalPosition().x != 0, twins[i]);
    }
    // By now both effects have run out, and the piece layer must be back at exactly zero, with no
    // offset left over.
    Frames(30);
    for (const auto& item : items) {
        EXPECT_FALSE(item->GetComponent<PieceFeedback>()->Flashing());
        EXPECT_EQ(item->GetNode().Find("Piece")->LocalPosition(), (Vec2{0, 0}));
    }
}

TEST_F(BoardDisplayTest, RemovedPiecesAreHiddenInPlaceAndTheUniqueNeverIs) {
    auto state = Board();
    board->MakeBoard(state);
    // These rectangles are taken during the deal-in, while the items are still scaled. That is why
    // centres are compared at the end rather than edges.
    Frames(2);
    std::vector<Rect> before;
    for (const auto& item : board->BoardCollectables())
        before.push_back(item->Transform().WorldRect());

    // A wrong tap on a piece with a twin removes it and its twin.
    state->RemoveState(*state->CollectableStates()[0]);
    board->UpdateBoard(state);
    EXPECT_EQ(Hidden(), (std::vector<bool>{true, true, false, false, false}));
    // The hint removes one more group that is not unique.
    state->RemoveNonUnquie();
    board->UpdateBoard(state);
    EXPECT_EQ(Hidden(), (std::vector<bool>{true, true, false, false, false}))
        << "a board of three keeps its pieces";
    // The state's list has shrunk to b, b, u, so index 0 now names the first b. The display's
    // items keep their old indexes, which is why 2 and 3 become hidden.
    state->RemoveState(*state->CollectableStates()[0]);
    board->UpdateBoard(state);
    EXPECT_EQ(Hidden(), (std::vector<bool>{true, true, true, true, false}));

    // Gives the items time to settle, so the check would catch a layout that closed the gaps left
    // by the hidden ones.
    Frames(30);
    for (size_t i = 0; i < before.size(); ++i) {
        const Rect after = board->BoardCollectables()[i]->Transform().WorldRect();
        EXPECT_FLOAT_EQ(after.x + after.width / 2, before[i].x + before[i].width / 2) << i;
        EXPECT_FLOAT_EQ(after.y + after.height / 2, before[i].y + before[i].height / 2) << i;
    }
}

TEST_F(BoardDisplayTest, ANewBoardAfterAResetLeavesOnlyItsOwnItemsAndRows) {
    board->MakeBoard(Board());
    Frames();
    board->ResetBoard();
    // Puts the unique piece first this time, so the last check fails if the display still held the
    // unique item of the first board.
    board->MakeBoard(Board(0));
    Frames();
    // Searches the whole engine rather than the board's list, so items left over from the first
    // board would raise the count above 5.
    std::vector<Collectable*> items = engine.FindAll<Collectable>();
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(RowSizes(), (std::vector<size_t>{2, 2, 1}));
    EXPECT_EQ(uniform->GetNode().Find("Rows")->ChildCount(), 3u);
    EXPECT_EQ(board->UniqueCollectable(), board->BoardCollectables()[0].Get());
}

TEST_F(BoardDisplayTest, TheUniquePieceIsTheOneHighlighted) {
    board->MakeBoard(Board(1));
    Frames();
    board->HighlightUnquie();
    for (size_t i = 0; i < 5; ++i) {
        // The highlight is seen as one more child under the piece's display: two for the unique
        // piece at index 1, one for the others.
        const size_t layers =
            board->BoardCollectables()[i]->collectableDisplay->GetNode().ChildCount();
        EXPECT_EQ(layers, i == 1 ? 2u : 1u) << i;
    }
}

// Supplies an effect named after the requested set, so the tests can tell from a node's name which
// set the burst was built for.
struct OneEffect : Component, IParticleEffectSource {
    Template<ParticleSystem> GetParticleEffect(CollectableType type) const override {
        return Template<ParticleSystem>(
            std::string("Burst-") + std::string(CollectableTypeName(type)),
            [](Node& root) -> ParticleSystem& {
                // Unequal factors show whether x and y are kept apart when the burst is scaled.
                root.SetLocalScale({2, 3});
                return root.AddComponent<ParticleSystem>();
            });
    }
};

class CorrectSelectionTest : public BoardDisplayTest {
  protected:
    CorrectSelectionTest() {
        canvas->AddChild("Assets").AddComponent<OneEffect>();
        Node& node = canvas->AddChild("CorrectSelection");
        effect = &node.AddComponent<CorrectSelectionManager>();
        effect->gameState = &store;
        board->correctSelectionManager = *effect;
    }

    // Loads a fresh default document that differs only in the selected set. The tests read the
    // effect straight after this call, without a frame between.
    void Select(CollectableType type) {
        auto data = GameData::_DefaultValue();
        data->selectedType = type;
        store.LoadData(data);
    }

    GameState store;
    CorrectSelectionManager* effect = nullptr;
};

TEST_F(CorrectSelectionTest, TheBurstOfTheSelectedSetIsRebuiltWithEveryGameProgress) {
    Frames();
    EXPECT_EQ(effect->CurrentParticleSystem(), nullptr) << "nothing before the document arrives";
    board->MakeBoard(Board());
    Frames();
    // Covers a correct tap made while there is still no burst to play.
    board->ShowCorrectSelection();  // no system: nothing plays, nothing fails

    Select(CollectableType::gem);
    ParticleSystem* gem = effect->CurrentParticleSystem();
    ASSERT_NE(gem, nullptr);
    EXPECT_EQ(gem->GetNode().Name(), "Burst-gem");
    // A fresh burst waits off screen until a correct selection moves it to the unique piece.
    EXPECT_EQ(gem->GetNode().LocalPosition(), CorrectSelectionManager::offScreen);
    // The size the template gave the burst is kept as the base for later scaling.
    EXPECT_EQ(effect->StartSystemSize(), (Vec2{2, 3}));
    Select(CollectableType::alien);
    // Choosing another set must also remove the old burst, or bursts would pile up with each
    // loaded document.
    EXPECT_TRUE(gem->IsDestroyed());
    EXPECT_EQ(effect->CurrentParticleSystem()->GetNode().Name(), "Burst-alien");
}

// The first celebration fixes the piece width that later ones are measured against, so the burst
// keeps its own scale there and shrinks with smaller pieces afterwards.
TEST_F(CorrectSelectionTest, TheBurstPlaysAtTheUniquePieceScaledToTheFirstPieceCelebrated) {
    Select(CollectableType::gem);
    // The order a, a, b, u, b keeps the unique piece away from both ends, so a burst placed at the
    // first or last item would fail.
    board->MakeBoard(Board(3));
    Frames(2);
    board->ShowCorrectSelection();
    ParticleSystem* system = effect->CurrentParticleSystem();
    ASSERT_TRUE(system->IsPlaying());
    const Rect unique = board->UniqueCollectable()->Transform().WorldRect();
    const Rect burst = system->GetNode().WorldRect();
    EXPECT_NEAR(burst.x + burst.width / 2, unique.x + unique.width / 2, 1e-2);
    EXPECT_NEAR(burst.y + burst.height / 2, unique.y + unique.height / 2, 1e-2);
    EXPECT_EQ(system->GetNode().LocalScale(), (Vec2{2, 3}));

    // A board whose pieces are half as wide gets a burst half as large.
    // The rectangle's own size: a new board's pieces are still popping in, scaled, on screen.
    const float firstWidth = board->UniqueCollectable()->Transform().Size().x;
    std::vector<ICollectableStatePtr> many;
    auto gems = AllPieces(CollectableType::gem);
    // Gems 0 to 14 each come twice, at i and i + 15, which leaves gem 15 as the only one without a
    // twin.
    for (int i = 0; i < 30; ++i) many.push_back(gems[static_cast<size_t>(i % 15)]);
    many.push_back(gems[15]);
    board->MakeBoard(std::make_shared<BoardState>(std::make_shared<PieceList>(many), gems[15]));
    Frames(2);
    board->ShowCorrectSelection();
    // Measured from the two boards rather than written as a number. A factor of 0.5 would turn the
    // burst's scale of (2, 3) into (1, 1.5).
    const float factor = board->UniqueCollectable()->Transform().Size().x / firstWidth;
    EXPECT_LT(factor, 0.75f);
    EXPECT_FLOAT_EQ(system->GetNode().LocalScale().x, 2 * factor);
    EXPECT_FLOAT_EQ(system->GetNode().LocalScale().y, 3 * factor);
}

// The ratio is height over width, held between the bounds and then interpolated: 1850 / 1000 =
// 1.85 lies halfway from 1.6 to 2.1, giving 1100 + 400 * 0.5 = 1300. 2400 / 1080 = 2.22 is held at
// 1500 and 2048 / 1536 = 1.33 at 1100.
TEST(BoardScalerHeight, FollowsTheScreensProportionsBetweenItsBounds) {
    struct Case {
        Vec2 screen;
        float height;
    };
    // Bounds: 1500 high at 2.1 or taller, 1100 at 1.6 or squarer.
    const Case cases[] = {
        {{1080, 2400}, 1500}, {{1080, 2268}, 1500}, {{1080, 1728}, 1100},
        {{1536, 2048}, 1100}, {{1000, 1850}, 1300},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(BoardScaler::HeightFor(c.screen, 1500, 1100, 2.1f, 1.6f), c.height, 1e-2)
            << c.screen.x << "x" << c.screen.y;
    }
}

TEST_F(GridDisplayTest, TheBoardScalerSetsTheHeightOnceWhenItStarts) {
    // Starts at 1000, below the scaler's minimum, so the height has to change for the test to pass
    // while the width stays at 900.
    Node& area = Area({900, 1000}, "Scaled");
    BoardScaler& scaler = area.AddComponent<BoardScaler>();
    scaler.rectTransform = area;
    scaler.maxHeight = 1500;
    scaler.minHeight = 1100;
    scaler.maxRatio = 2.1f;
    scaler.minRatio = 1.6f;
    Frames();
    const float expected = 1100 + 400 * ((1920.0f / 1080) - 1.6f) / 0.5f;  // 1242.2
    EXPECT_FLOAT_EQ(area.Size().x, 900);
    EXPECT_NEAR(area.Size().y, expected, 1e-2);
    // This taller screen would call for 1500, so a scaler that ran again would be noticed.
    engine.SetScreen({1080, 2400});
    Frames();
    EXPECT_NEAR(area.Size().y, expected, 1e-2) << "a later screen size changes nothing";
}

}  // namespace
}  // namespace twinless::test
