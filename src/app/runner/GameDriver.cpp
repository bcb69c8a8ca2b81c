// The game scene's part of the automation protocol: the state members (flow stage, play record,
// time left, input, board, menu stack, selected set, points, unlocked sets) and the board taps
// (tap-piece I, tap-unique, tap-twin).
#include <algorithm>
#include <chrono>

#include "app/runner/App.h"
#include "app/runner/GameDriver.h"
#include "app/runner/HeadlessDriver.h"
#include "app/runner/PieceJson.h"
#include "flow/GameCoordinator.h"
#include "gameplay/BoardManager.h"
#include "gameplay/BoardTimer.h"
#include "menus/MenuStack.h"
#include "persistence/GameStateComponent.h"
#include "platform/core/TypeName.h"
#include "presentation/BoardDisplay.h"
#include "presentation/Collectable.h"
#include "progression/UnlockStore.h"

namespace twinless {

namespace {

bool OnBoard(const IBoardState& board, const ICollectableState* piece) {
    for (const auto& p : board.CollectableStates()) {
        if (p.get() == piece) return true;
    }
    return false;
}

void AddGameMembers(App& app, nlohmann::ordered_json& state) {
    Engine& engine = app.GetEngine();
    BoardManager* manager = engine.FindFirst<BoardManager>();
    if (!manager) return;
    if (GameCoordinator* coordinator = engine.FindFirst<GameCoordinator>()) {
        IGameFlowState* stage = coordinator->CurrentStage();
        state["flow"] = stage ? nlohmann::ordered_json(GameFlowValueName(stage->StateValue())) : nlohmann::ordered_json(nullptr);
    }
    const GamePlayState& play = manager->PlayState();
    state["play"] = {{"lastAction", LastActionName(play.lastAction)},
                     {"collectableType", play.collectableType ? nlohmann::ordered_json(std::string(CollectableTypeName(*play.collectableType)))
                                                              : nlohmann::ordered_json(nullptr)},
                     {"score", play.score},
                     {"difficulty", play.difficulty},
                     {"streak", play.streak}};
    if (BoardTimer* timer = engine.FindFirst<BoardTimer>()) {
        state["timeLeft"] = std::round(double(timer->TimeRemainng()) * 1000) / 1000;
        state["inputEnabled"] = timer->PlayerInputsEnabled();
    }
    std::vector<Collectable*> items = BoardItems(engine);
    const auto& board = manager->CurrentBoard();
    nlohmann::ordered_json pieces = nlohmann::ordered_json::array();
    int unique = -1;
    for (size_t i = 0; i < items.size(); ++i) {
        const ICollectableState* piece = items[i]->State().get();
        if (!piece) continue;
        if (board && piece == board->UniqueState().get()) unique = int(i);
        pieces.push_back({{"values", PieceValues(*piece)}, {"hidden", !board || !OnBoard(*board, piece)}});
    }
    state["board"] = {{"uniqueIndex", unique}, {"pieces", pieces}};
    nlohmann::ordered_json menus = nlohmann::ordered_json::array();
    if (MenuStack* stack = engine.FindFirst<MenuStack>()) {
        for (Menu* menu : stack->Menus()) menus.push_back(TypeName(typeid(*menu)));
    }
    state["menus"] = menus;
    if (GameStateComponent* store = FindStore(engine)) {
        GameState& documents = store->Store();
        if (auto progress = documents.GameProgress()) state["selected"] = std::string(CollectableTypeName(progress->selectedType));
        if (auto unlocked = documents.UnlockData()) {
            UnlockStore unlock(documents);
            state["points"] = unlock.CurrentPoints();
            nlohmann::ordered_json sets = nlohmann::ordered_json::array();
            for (int i = 0; i < 8; ++i) {
                if (unlock.CollectableUnlocked(CollectableType(i))) sets.push_back(std::string(CollectableTypeName(CollectableType(i))));
            }
            state["unlocked"] = sets;
        }
    }
}

}  // namespace

std::vector<Collectable*> BoardItems(Engine& engine) {
    std::vector<Collectable*> items;
    if (BoardDisplay* display = engine.FindFirst<BoardDisplay>()) {
        for (const Ref<Collectable>& ref : display->BoardCollectables()) {
            if (Collectable* item = ref.Get()) items.push_back(item);
        }
    }
    return items;
}

int BoardPieceIndex(Engine& engine, bool unique) {
    BoardManager* manager = engine.FindFirst<BoardManager>();
    if (!manager || !manager->CurrentBoard()) return -1;
    const auto& board = *manager->CurrentBoard();
    std::vector<Collectable*> items = BoardItems(engine);
    for (size_t i = 0; i < items.size(); ++i) {
        const ICollectableState* piece = items[i]->State().get();
        if (!piece || !OnBoard(board, piece)) continue;
        if ((piece == board.UniqueState().get()) == unique) return int(i);
    }
    return -1;
}

void AddGameDriverMembers(HeadlessDriver& driver, App& app) {
    driver.State().Add("game", AddGameMembers);
    auto tapPiece = [&driver, &app](int index) -> nlohmann::ordered_json {
        std::vector<Collectable*> items = BoardItems(app.GetEngine());
        if (index < 0 || index >= int(items.size())) {
            throw HeadlessDriver::CommandError("no board piece " + std::to_string(index) + " (the board shows " +
                                               std::to_string(items.size()) + ")");
        }
        nlohmann::ordered_json hit = driver.Tap(items[size_t(index)]->Transform());
        return {{"ok", true}, {"piece", index}, {"hit", hit}};
    };
    driver.AddCommand("tap-piece", "tap-piece I", [tapPiece](const HeadlessDriver::Arguments& args) {
        if (args.size() != 1) throw HeadlessDriver::CommandError("usage: tap-piece I");
        int index = -1;
        try {
            size_t used = 0;
            index = std::stoi(args[0], &used);
            if (used != args[0].size()) index = -1;
        } catch (const std::exception&) {
            index = -1;
        }
        if (index < 0) throw HeadlessDriver::CommandError("I must be a piece number from 0, not \"" + args[0] + "\"");
        return tapPiece(index);
    });
    // Times each of N frames (wall clock of this process, which runs one thread): median, 95th
    // percentile and each frame's time, in milliseconds to the microsecond.
    driver.AddCommand("frame-times", "frame-times N", [&driver](const HeadlessDriver::Arguments& args) {
        if (args.size() != 1) throw HeadlessDriver::CommandError("usage: frame-times N");
        int count = 0;
        try {
            count = std::stoi(args[0]);
        } catch (const std::exception&) {
            count = 0;
        }
        if (count < 1 || count > 1000000) throw HeadlessDriver::CommandError("N must be a number of frames from 1 to 1000000");
        std::vector<double> times;
        times.reserve(size_t(count));
        for (int i = 0; i < count; ++i) {
            auto begin = std::chrono::steady_clock::now();
            driver.RunFrames(1);
            times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
        }
        nlohmann::ordered_json each = nlohmann::ordered_json::array();
        for (double t : times) each.push_back(std::round(t * 1000) / 1000);
        std::sort(times.begin(), times.end());
        return nlohmann::ordered_json{{"ok", true}, {"frames", count}, {"median_ms", times[times.size() / 2]},
                                      {"p95_ms", times[std::min(times.size() - 1, times.size() * 95 / 100)]},
                                      {"max_ms", times.back()}, {"times_ms", each}};
    });
    for (bool unique : {true, false}) {
        const char* name = unique ? "tap-unique" : "tap-twin";
        driver.AddCommand(name, name, [tapPiece, unique, name, &app](const HeadlessDriver::Arguments& args) {
            if (!args.empty()) throw HeadlessDriver::CommandError(std::string("usage: ") + name);
            int index = BoardPieceIndex(app.GetEngine(), unique);
            if (index < 0) throw HeadlessDriver::CommandError(unique ? "the board shows no unique piece" : "the board shows no piece with a twin");
            return tapPiece(index);
        });
    }
}

}  // namespace twinless
