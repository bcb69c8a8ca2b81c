/*
 * Swaps the selected set in the saved progress for the day's set and back, with date as the
 * switch: while it holds a value, playersSelection is what End has to restore. Begin changes
 * neither when the progress is not loaded.
 */
#include "gameplay/DailyPlay.h"

#include "model/DailyGame.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace twinless {

DailyPlay& Daily(Engine& engine) {
    return engine.GetServices().Get<DailyPlay>();
}

void DailyPlay::Begin(IGameState& store) {
    std::shared_ptr<GameData> progress = store.GameProgress();
    if (!progress) return;
    // A second start (from a daily game's results) keeps the selection that was the player's.
    if (!date) playersSelection = progress->selectedType;
    date = Today();
    progress->selectedType = DailySet(*date);
    store.SaveData(progress);
}

void DailyPlay::End(IGameState& store) {
    if (!date) return;
    // Cleared before the progress is looked up, so the daily game ends even when there is no
    // selection to restore.
    date.reset();
    std::shared_ptr<GameData> progress = store.GameProgress();
    if (!progress) return;
    progress->selectedType = playersSelection;
    store.SaveData(progress);
}

void DailyPlay::RecordGame(IGameState& store, CollectableType type, int32_t score,
                           bool relaxed) const {
    std::shared_ptr<Statistics> statistics = store.Statistics();
    if (!statistics) {
        Log::Error("The game could not be counted: the statistics are not loaded");
        return;
    }
    statistics->RecordGame(type, score);
    if (date && type == DailySet(*date)) statistics->RecordDaily(*date, type, score, relaxed);
    store.SaveData(statistics);
}

}  // namespace twinless
