// The game scene's part of the automation protocol: the state members (flow stage, play record,
// time left, input, board) and the board taps (tap-piece I, tap-unique, tap-twin). The menu stack
// and the saved progress are every scene's members (AppDriver.cpp).
#include <algorithm>
#include <chrono>

#include "app/runner/App.h"
#include "app/runner/GameDriver.h"
#include "app/runner/HeadlessDriver.h"
#include "app/runner/PieceJson.h"
#include "flow/GameCoordinator.h"
#include "gameplay/BoardManager.h"
#include "gameplay/BoardTimer.h"
#include "presentation/BoardDisplay.h"
#include "presentation/Collectable.h"
#include "presentation/ColorSymbols.h"

namespace twinless {

namespace {

// The colour symbols drawn on a board item's piece layer, by sprite name.
nlohmann::ordered_json SymbolsDrawn(const Collectable& item) {
    nlohmann::ordered_json drawn = nlohmann::ordered_json::array();
    const Node* layer = item.GetNode().Find("Piece");
    // An item without that layer gives an empty array, so "symbols" is present for every piece
    // reported.
    if (!layer) return drawn;
    for (size_t i = 0; i < layer->ChildCount(); ++i) {
        const Node& child = layer->Child(i);
        // A symbol already destroyed but still among the children is left out, since it no longer
        // counts as drawn.
        if (!IsColorSymbol(child) || child.IsDestroyed()) continue;
        const CollectableView* view = child.GetComponent<CollectableView>();
        // The view, its image and the sprite may each be missing; a symbol lacking one of them
        // adds no name.
        const Image* glyph = view ? view->image.Get() : nullptr;
        if (glyph && glyph->GetSprite()) drawn.push_back(glyph->GetSprite()->name);
    }
    return drawn;
}

// Compares addresses, not values: a state object with the same values as a board piece, but not
// the board's own object, does not count as on the board.
bool OnBoard(const IBoardState& board, const ICollectableState* piece) {
    for (const auto& p : board.CollectableStates()) {
        if (p.get() == piece) return true;
    }
    return false;
}

// Adds its members only where a BoardManager exists, so in a scene without one the state answer
// has none of these keys. "flow" needs a GameCoordinator as well, and the two timer members need a
// BoardTimer.
void AddGameMembers(App& app, nlohmann::ordered_json& state) {
    Engine& engine = app.GetEngine();
    BoardManager* manager = engine.FindFirst<BoardManager>();
    if (!manager) return;
    if (GameCoordinator* coordinator = engine.FindFirst<GameCoordinator>()) {
        IGameFlowState* stage = coordinator->CurrentStage();
        // A coordinator that is between stages gives null, which a script can tell from the key
        // being absent.
        state["flow"] = stage ? nlohmann::ordered_json(GameFlowValueName(stage->StateValue()))
                              : nlohmann::ordered_json(nullptr);
    }
    const GamePlayState& play = manager->PlayState();
    state["play"] = {
        {"lastAction", LastActionName(play.lastAction)},
        {"collectableType", play.collectableType ? nlohmann::ordered_json(std::string(
                                                       CollectableTypeName(*play.collectableType)))
                                                 : nlohmann::ordered_json(nullptr)},
        {"score", play.score},
        {"difficulty", play.difficulty},
        {"streak", play.streak},
        {"relaxedPace", play.relaxedPace}};
    if (BoardTimer* timer = engine.FindFirst<BoardTimer>()) {
        // Rounded to the millisecond: 12.34567 becomes 12345.67, then 12346, then 12.346.
        state["timeLeft"] = std::round(double(timer->TimeRemainng()) * 1000) / 1000;
        state["inputEnabled"] = timer->PlayerInputsEnabled();
    }
    std::vector<Collectable*> items = BoardItems(engine);
    const auto& board = manager->CurrentBoard();
    nlohmann::ordered_json pieces = nlohmann::ordered_json::array();
    // Stays -1 when there is no current board or when no shown item holds its unique state.
    int unique = -1;
    for (size_t i = 0; i < items.size(); ++i) {
        const ICollectableState* piece = items[i]->State().get();
        if (!piece) continue;
        // The index counts the entries of BoardItems, the same numbering that tap-piece takes.
        if (board && piece == board->UniqueState().get()) unique = int(i);
        const Rect rect = items[i]->Transform().WorldRect();
        // "hidden" marks an item that still holds a state which is not in the current board;
        // without a board, that is every item listed.
        pieces.push_back({{"values", PieceValues(*piece)},
                          {"hidden", !board || !OnBoard(*board, piece)},
                          {"rect", {rect.x, rect.y, rect.width, rect.height}},
                          {"symbols", SymbolsDrawn(*items[i])}});
    }
    state["board"] = {{"uniqueIndex", unique}, {"pieces", pieces}};
}

}  // namespace

// Empty references are dropped, so an index counts only items that exist, and without a
// BoardDisplay the list is empty. The pointers are not owning: fetch the list again after running
// frames rather than keeping it.
std::vector<Collectable*> BoardItems(Engine& engine) {
    std::vector<Collectable*> items;
    if (BoardDisplay* display = engine.FindFirst<BoardDisplay>()) {
        for (const Ref<Collectable>& ref : display->BoardCollectables()) {
            if (Collectable* item = ref.Get()) items.push_back(item);
        }
    }
    return items;
}

// Returns the first match in item order, so repeated calls on an unchanged board give the same
// piece.
int BoardPieceIndex(Engine& engine, bool unique) {
    BoardManager* manager = engine.FindFirst<BoardManager>();
    if (!manager || !manager->CurrentBoard()) return -1;
    const auto& board = *manager->CurrentBoard();
    std::vector<Collectable*> items = BoardItems(engine);
    for (size_t i = 0; i < items.size(); ++i) {
        const ICollectableState* piece = items[i]->State().get();
        // Items without a state, or with one that is not in the current board, are passed over, so
        // neither tap-unique nor tap-twin chooses them.
        if (!piece || !OnBoard(board, piece)) continue;
        // Comparing the two truth values serves both searches: with unique true it accepts the
        // board's unique state, with unique false the first piece that is any other.
        if ((piece == board.UniqueState().get()) == unique) return int(i);
    }
    return -1;
}

// The commands registered here hold references to the driver and the app, so both must outlive any
// call to them. The local tapPiece is copied into each command that uses it, because it ends with
// this function.
void AddGameDriverMembers(HeadlessDriver& driver, App& app) {
    driver.State().Add("game", AddGameMembers);
    auto tapPiece = [&driver, &app](int index) -> nlohmann::ordered_json {
        // The list is read at each call, so the index is checked against what the board shows now.
        std::vector<Collectable*> items = BoardItems(app.GetEngine());
        if (index < 0 || index >= int(items.size())) {
            throw HeadlessDriver::CommandError("no board piece " + std::to_string(index) +
                                               " (the board shows " + std::to_string(items.size()) +
                                               ")");
        }
        // Aims at the centre with mustLand set, so a press that hits nothing is an error as well,
        // not an answer with a null hit.
        nlohmann::ordered_json hit =
            driver.Tap(items[size_t(index)]->Transform(), "piece " + std::to_string(index),
                       {0.5f, 0.5f}, true);
        return {{"ok", true}, {"piece", index}, {"hit", hit}};
    };
    driver.AddCommand(
        "tap-piece", "tap-piece I", [tapPiece](const HeadlessDriver::Arguments& args) {
            if (args.size() != 1) throw HeadlessDriver::CommandError("usage: tap-piece I");
            // The upper bound only keeps the number well inside an int; tapPiece checks it against
            // the real count of items.
            return tapPiece(int(HeadlessDriver::WholeNumber(args[0], 0, 100000, "I")));
        });
    // Times each of N frames (wall clock of this process, which runs one thread): median, 95th
    // percentile and each frame's time, in milliseconds to the microsecond.
    driver.AddCommand(
        "frame-times", "frame-times N", [&driver](const HeadlessDriver::Arguments& args) {
            if (args.size() != 1) throw HeadlessDriver::CommandError("usage: frame-times N");
            driver.NeedOwnFrames("frame-times");
            const int count = int(HeadlessDriver::WholeNumber(args[0], 1, 1000000, "N"));
            std::vector<double> times;
            times.reserve(size_t(count));
            for (int i = 0; i < count; ++i) {
                auto begin = std::chrono::steady_clock::now();
                driver.RunFrames(1);
                times.push_back(std::chrono::duration<double, std::milli>(
                                    std::chrono::steady_clock::now() - begin)
                                    .count());
            }
            // Filled before the sort below, so times_ms keeps the order in which the frames ran.
            nlohmann::ordered_json each = nlohmann::ordered_json::array();
            for (double t : times) each.push_back(std::round(t * 1000) / 1000);
            // The figures below are read by position and need ascending order. With 100 frames the
            // median is entry 50 and p95 is entry 95, counted from 0; with a single frame all
            // three figures are that frame's time. N is at least 1, so the list is never empty.
            std::sort(times.begin(), times.end());
            return nlohmann::ordered_json{
                {"ok", true},
                {"frames", count},
                {"median_ms", times[times.size() / 2]},
                {"p95_ms", times[std::min(times.size() - 1, times.size() * 95 / 100)]},
                {"max_ms", times.back()},
                {"times_ms", each}};
        });
    // Registers two commands that differ only in the flag they pass to BoardPieceIndex. The flag
    // and the name are captured by value; the name points to a string literal, so it stays valid
    // after the loop.
    for (bool unique : {true, false}) {
        const char* name = unique ? "tap-unique" : "tap-twin";
        driver.AddCommand(name, name,
                          [tapPiece, unique, name, &app](const HeadlessDriver::Arguments& args) {
                              if (!args.empty())
                                  throw HeadlessDriver::CommandError(std::string("usage: ") + name);
                              // Looked up when the command runs and tapped with no frame in
                              // between, so the index still fits the list that tapPiece reads.
                              int index = BoardPieceIndex(app.GetEngine(), unique);
                              if (index < 0)
                                  throw HeadlessDriver::CommandError(
                                      unique ? "the board shows no unique piece"
                                             : "the board shows no piece with a twin");
                              return tapPiece(index);
                          });
    }
}

}  // namespace twinless
