/*
 * Reads the game's situation straight from the engine's components into one JSON object, without
 * going through the state report. Scene and menus come first and are given in any scene; the play
 * members follow when a board manager exists. Piece rectangles are divided by the caller's pixel
 * ratio, which must not be zero.
 */
#include "app/web/GameProbe.h"

#include "app/runner/GameDriver.h"
#include "flow/GameCoordinator.h"
#include "gameplay/BoardManager.h"
#include "gameplay/BoardTimer.h"
#include "menus/MenuStack.h"
#include "persistence/GameStateComponent.h"
#include "platform/core/Engine.h"
#include "platform/core/TypeName.h"
#include "presentation/Collectable.h"
#include "progression/UnlockStore.h"

namespace twinless {

nlohmann::ordered_json ProbeGame(Engine& engine, double pixelRatio) {
    nlohmann::ordered_json state;
    state["scene"] = engine.SceneName();
    if (GameStateComponent* store = FindStore(engine)) {
        GameState& documents = store->Store();
        // Points are left out until the store holds unlock data.
        if (documents.UnlockData()) state["points"] = UnlockStore(documents).CurrentPoints();
    }
    nlohmann::ordered_json menus = nlohmann::ordered_json::array();
    if (MenuStack* stack = engine.FindFirst<MenuStack>()) {
        // Dereferencing the pointer makes typeid give the menu's actual class, not the Menu base.
        for (Menu* menu : stack->Menus()) menus.push_back(TypeName(typeid(*menu)));
    }
    state["menus"] = menus;
    BoardManager* manager = engine.FindFirst<BoardManager>();
    // Without a board manager the answer ends here, menus included.
    if (!manager) return state;
    if (GameCoordinator* coordinator = engine.FindFirst<GameCoordinator>()) {
        IGameFlowState* stage = coordinator->CurrentStage();
        // Null means a coordinator with no current stage; with no coordinator the member is
        // absent.
        state["flow"] = stage ? nlohmann::ordered_json(GameFlowValueName(stage->StateValue())) : nullptr;
    }
    state["score"] = manager->PlayState().score;
    state["lastAction"] = LastActionName(manager->PlayState().lastAction);
    if (BoardTimer* timer = engine.FindFirst<BoardTimer>()) state["timeLeft"] = timer->TimeRemainng();
    nlohmann::ordered_json pieces = nlohmann::ordered_json::array();
    for (Collectable* item : BoardItems(engine)) {
        const Rect rect = item->Transform().WorldRect();
        // At ratio 1.5, a piece 300 canvas pixels wide is reported as 200.
        pieces.push_back({rect.x / pixelRatio, rect.y / pixelRatio, rect.width / pixelRatio, rect.height / pixelRatio});
    }
    state["pieces"] = pieces;
    state["unique"] = BoardPieceIndex(engine, true);
    state["twin"] = BoardPieceIndex(engine, false);
    return state;
}

}  // namespace twinless
