/*
 * Runs a game around one shared record, playState: taps and timer signals change it,
 * UpdateStateListeners hands it out, and the board on screen is then brought into line.
 * SetBoardCollectable has to come before StartBoard, which does nothing until a factory exists.
 * Listeners can call back in while they are being told, as the timer does when a wrong tap uses up
 * the time, so playState may have changed once UpdateStateListeners returns. Without a display the
 * drawing calls are skipped, and StartBoard does not begin.
 */
#include "gameplay/BoardManager.h"

#include "audio/AudioManager.h"
#include "board/DailyBoards.h"
#include "gameplay/DailyPlay.h"
#include "model/DailyGame.h"
#include "persistence/GameState.h"
#include "persistence/GameStateAccess.h"
#include "platform/core/Log.h"

namespace twinless {

void BoardManager::Awake() {
    SceneObjects<IBoardDisplay> displays;
    displays.Collect(GetEngine());
    if (displays.Size() > 0 && displays.At(0)) boardDisplay.Add(*displays.At(0));
    // Fixed now: objects made later (menus, effects) are never gameplay listeners.
    gamePlayStateListeners.Collect(GetEngine());
}

IBoardDisplay* BoardManager::Display() const {
    return boardDisplay.Size() > 0 ? boardDisplay.At(0) : nullptr;
}

void BoardManager::UpdateStateListeners() {
    // A copy per listener at its own turn: a listener's reaction (the timer ending the game) is
    // seen by those after it.
    gamePlayStateListeners.ForEach(
        [this](IGamePlayStateListener& listener) { listener.StateUpdated(playState); });
}

void BoardManager::MakeBoard() {
    boardState = boardFactory->BuildBoard();
    if (IBoardDisplay* display = Display()) display->MakeBoard(boardState);
}

void BoardManager::ReadPace() {
    const auto settings = FindAccessSettings(GetEngine());
    playState.relaxedPace = settings && settings->relaxedPace;
}

// Listeners hear gameStart with the new set before the factory is replaced, so during that call
// Factory() and CurrentBoard() still give the previous ones, or null before the first game.
void BoardManager::SetBoardCollectable(CollectableType collectable) {
    playState.Reset();
    ReadPace();
    playState.collectableType = collectable;
    UpdateStateListeners();
    boardFactory = MakeFactory(collectable);
    MakeBoard();
}

std::unique_ptr<IBoardFactory> BoardManager::MakeFactory(CollectableType collectable) const {
    if (factoryMaker) return factoryMaker(collectable);
    // The daily game deals the date's boards, the same on every device.
    const DailyPlay& daily = Daily(GetEngine());
    if (daily.Active() && DailySet(daily.Date()) == collectable)
        return std::make_unique<DailyBoards>(daily.Date());
    return std::make_unique<BoardFactory>(collectable);
}

// Announces gameStart and deals a board a second time, after SetBoardCollectable has done both.
// Difficulty is not cleared here; that rests on the Reset made there.
void BoardManager::StartBoard() {
    if (!Display() || !boardFactory) return;
    playState.score = 0;
    playState.lastAction = GamePlayState::LastAction::gameStart;
    playState.streak = 0;
    ReadPace();
    UpdateStateListeners();
    MakeBoard();
}

void BoardManager::StartGameFlowState(CollectableType collectableType) {
    SetBoardCollectable(collectableType);
    StartBoard();
}

// The score test also covers the cleared record: its last action reads as correct, and only its
// score of 0 keeps it from counting as a running game.
bool BoardManager::GameInProgress() const {
    return playState.lastAction != GamePlayState::LastAction::gameStart &&
           playState.lastAction != GamePlayState::LastAction::gameEnd && playState.score > 0;
}

void BoardManager::CollectableSelected(ICollectableStatePtr piece) {
    if (playState.lastAction == GamePlayState::LastAction::gameEnd || !boardState || !piece) return;
    playState.lastCollected = piece;
    if (boardState->IsUniqueCollectable(*piece)) {
        SelectedCorrectCollectable(piece);
    } else {
        SelectedWrongCollectable(piece);
    }
}

void BoardManager::SelectedCorrectCollectable(const ICollectableStatePtr& piece) {
    playState.SetLastAction(GamePlayState::LastAction::correct);
    playState.lastCollected = piece;
    playState.difficulty += 1;
    playState.score += 1;
    // Both announcements carry the same score, so a listener that counts has to compare it with
    // the last one it saw: at 3 points, a correct tap sends 4 twice. The next board is made only
    // after the factory has the raised difficulty.
    UpdateStateListeners();
    boardFactory->SetDifficulty(playState.difficulty);
    UpdateStateListeners();
    if (IBoardDisplay* display = Display()) display->ShowCorrectSelection();
    MakeBoard();
}

void BoardManager::SelectedWrongCollectable(const ICollectableStatePtr& piece) {
    playState.SetLastAction(GamePlayState::LastAction::wrong);
    playState.lastCollected = piece;
    // The timer may end the game inside this call; the tapped piece still leaves the board after.
    std::shared_ptr<IBoardState> board = boardState;
    // When the time runs out here, BoardLost runs in full inside this call. Listeners after the
    // timer then get gameEnd twice, from the nested round and from this one, and do not see the
    // wrong selection.
    UpdateStateListeners();
    board->RemoveState(*piece);
    if (IBoardDisplay* display = Display()) display->UpdateBoard(board);
}

void BoardManager::TimerSegmentEnded() {
    if (!boardState) return;
    boardState->RemoveNonUnquie();
    PlayGameSound(GetEngine(), AudioManager::Sound::hint);
    if (IBoardDisplay* display = Display()) display->UpdateBoard(boardState);
}

void BoardManager::TimerEnded() {
    BoardLost();
}

void BoardManager::BoardLost() {
    playState.SetLastAction(GamePlayState::LastAction::gameEnd);
    UpdateStateListeners();
    // SaveScore reads playState, so it runs before end is raised: a ResetFlowState in answer to
    // end would wipe the score and the set.
    SaveScore();
    if (IBoardDisplay* display = Display()) display->HighlightUnquie();
    end.Notify();
}

void BoardManager::SaveScore() {
    GameState& store = SceneStore(GetEngine());
    if (std::shared_ptr<GameData> progress = store.GameProgress()) {
        Daily(GetEngine())
            .RecordGame(store, playState.collectableType.value_or(progress->selectedType),
                        playState.score, playState.relaxedPace);
    }
    if (playState.relaxedPace) {
        // A relaxed game's score is kept apart: the best five stay those of the normal pace.
        std::shared_ptr<AccessSettings> settings = store.AccessSettings();
        std::shared_ptr<GameData> progress = store.GameProgress();
        if (!settings || !progress) {
            Log::Error("The score could not be saved: the access settings are not loaded");
            return;
        }
        settings->AddRelaxedScore(playState.collectableType.value_or(progress->selectedType),
                                  playState.score);
        store.SaveData(settings);
        return;
    }
    std::shared_ptr<GameData> progress = store.GameProgress();
    if (!progress) {
        Log::Error("The score could not be saved: the game progress is not loaded");
        return;
    }
    progress->AddScore(playState.score);
    store.SaveData(progress);
}

void BoardManager::ResetFlowState() {
    // Unlike Reset, this empties the set too, and listeners receive a correct action with score 0,
    // which they must tell apart from a real selection.
    playState = GamePlayState();
    if (IBoardDisplay* display = Display()) display->ResetBoard();
    UpdateStateListeners();
}

}  // namespace twinless
