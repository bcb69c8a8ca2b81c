/*
 * Runs the stages of the game scene by listening to the End event of one stage at a time. The
 * first progress delivery sets waitingForDocuments, and Update then holds the loop until the
 * documents and the set's pictures are ready. StartGame begins the first stage; from there each
 * End passes through NextState to Begin for the following one. Choosing another set runs beside
 * this loop and acts on the board and the saved selection.
 */
#include "flow/GameCoordinator.h"

#include "flow/GameOverManager.h"
#include "gameplay/BoardManager.h"
#include "gameplay/DailyPlay.h"
#include "menus/MenuManager.h"
#include "model/CollectableType.h"
#include "persistence/GameState.h"
#include "persistence/GameStateAccess.h"
#include "persistence/GameStateComponent.h"
#include "presentation/SpriteCatalog.h"
#include "presentation/StartEndCoordinator.h"
#include "theme/ColorContextManager.h"

namespace twinless {

GameCoordinator::GameCoordinator() : stateFlow(std::vector<int>{0, 1, 2, 3}) {}

void GameCoordinator::Start() {
    Engine& engine = GetEngine();
    boardManager = engine.Require<BoardManager>();
    gameOverManger = engine.Require<GameOverManager>();
    colorContextManager = engine.FindFirst<ColorContextManager>();
    gameFlowStateListeners.Collect(engine);
    // The order of these calls is the order of play: the numbers 0 to 3 in stateFlow are positions
    // in this list, so a stage added or moved here must match them.
    stages.Add(*startGameEffect);
    stages.Add(*boardManager);
    stages.Add(*endGameEffect);
    stages.Add(*gameOverManger);
    stateFlow.CompletedLoop.Subscribe([this] { LoopFinished(); });
    subscribed = true;
    // Subscribing comes last because a delivery can lead straight through StateUpdated and Update
    // to StartGame, which needs the stages in place.
    SceneStore(engine).Subscribe<GameData>(*this);
}

void GameCoordinator::OnDestroy() {
    // Once the loop has started, StateUpdated has already unsubscribed; if Start never ran, there
    // is nothing to undo.
    if (subscribed && !started) SceneStore(GetEngine()).Unsubscribe<GameData>(*this);
    // Leaving the game scene ends a daily game: the player's own set is theirs again.
    if (GameStateComponent* store = FindStore(GetEngine())) Daily(GetEngine()).End(store->Store());
}

IGameFlowState* GameCoordinator::CurrentStage() const {
    return started ? stages.At(size_t(stateFlow.CurrentValue())) : nullptr;
}

void GameCoordinator::StateUpdated(std::shared_ptr<GameData> newState) {
    // Only the first delivery starts the loop.
    GameState& store = SceneStore(GetEngine());
    store.Unsubscribe<GameData>(*this);
    if (started || !newState) return;
    waitingForDocuments = true;
    // Called directly so that the loop can begin at once when everything is already there;
    // otherwise later updates repeat the test.
    Update();
}

void GameCoordinator::Update() {
    if (!waitingForDocuments) return;
    GameState& store = SceneStore(GetEngine());
    if (!store.DocumentsReady()) return;
    // The first board waits for its set's pictures too: on the page a set's page is drawn in the
    // background after the first frame, and a tap on Play can come before it is done.
    if (!Sprites(GetEngine()).GroupReady(CollectableTypeName(store.GameProgress()->selectedType)))
        return;
    // Both flags change before StartGame, so a flow listener that asks for CurrentStage during
    // Begin gets the stage, and Update cannot start the loop twice.
    waitingForDocuments = false;
    started = true;
    StartGame(*store.GameProgress());
}

// Listens to End before starting the stage, so that an End raised during StartGameFlowState is
// heard. The flow listeners are told after the stage was started.
void GameCoordinator::Begin(IGameFlowState& stage, CollectableType type) {
    listenedStage = &stage;
    stageEnd = stage.End().Subscribe([this] { NextState(); });
    stage.StartGameFlowState(type);
    gameFlowStateListeners.ForEach(
        [&stage](IGameFlowStateListener& listener) { listener.FlowUpdated(stage); });
}

void GameCoordinator::StartGame(const GameData& gameData) {
    IGameFlowState* current = stages.At(size_t(stateFlow.CurrentValue()));
    if (current) Begin(*current, gameData.selectedType);
}

void GameCoordinator::NextState() {
    // Each End moves the loop one step at most.
    if (listenedStage) listenedStage->End().Unsubscribe(stageEnd);
    listenedStage = nullptr;
    // After index 3 the loop wraps to 0, so the end of the results leads back to the start effect.
    IGameFlowState* next = stages.At(size_t(stateFlow.GetNext()));
    std::shared_ptr<GameData> progress = SceneStore(GetEngine()).GameProgress();
    if (next) Begin(*next, progress ? progress->selectedType : CollectableType::seashell);
}

void GameCoordinator::LoopFinished() {
    for (size_t i = 0; i < stages.Size(); ++i) {
        if (IGameFlowState* stage = stages.At(i)) stage->ResetFlowState();
    }
}

// The choice is stored before the branch because the confirm button calls SwitchToCollectable
// later, without an argument.
void GameCoordinator::SelectCollectable(CollectableType collectable) {
    lastSelectedCollectable = collectable;
    if (boardManager && boardManager->GameInProgress()) {
        ShowCollectableSwitchWarning();
    } else {
        SwitchToCollectable();
    }
}

void GameCoordinator::SwitchToCollectable() {
    Daily(GetEngine()).Abandon();
    if (BoardManager* board = boardManager.Get())
        board->SetBoardCollectable(lastSelectedCollectable);
    GameState& store = SceneStore(GetEngine());
    // The colour context follows the saved selection: saving it repaints every view once.
    if (std::shared_ptr<GameData> progress = store.GameProgress()) {
        progress->selectedType = lastSelectedCollectable;
        store.SaveData(progress);
    } else if (ColorContextManager* colors = colorContextManager.Get()) {
        // With no progress to save, no saved selection can carry the change, so the colours are
        // switched directly.
        colors->UpdateColorToCollectable(lastSelectedCollectable);
    }
}

void GameCoordinator::ShowCollectableSwitchWarning() {
    MenuManager* menus = menuManager.Get();
    if (!menus) return;
    // A copy, so that the button actions added below do not pile up in warningConfig each time the
    // warning opens.
    WarningMenu::MenuSettings settings = warningConfig.menuSettings;
    // The actions run later, so they capture a Ref and test it on the press instead of keeping a
    // raw pointer.
    Ref<MenuManager> manager = *menus;
    settings.leftButton.buttonPress.push_back([manager] {
        if (manager) manager->CloseWithAudio();
    });
    settings.rightButton.buttonPress.push_back([this, manager] {
        SwitchToCollectable();
        if (manager) manager->Close();
    });
    menus->DisplayWarningMenu(std::move(settings));
}

}  // namespace twinless
