#pragma once
// The daily game of this run, a service of the engine (made on first use, surviving scene changes:
// Daily(engine)). It knows the calendar the game reads today's date from (the device's clock, or a
// date an automation script set) and whether the game scene plays the daily game, and of which
// date: that stays the game's date past midnight, until the player leaves the game scene.
//
// While the daily game is on, the day's set is the selected one, so that the palette, the music,
// the scores and the results all follow it; the player's own choice is given back when the daily
// game ends.
#include <optional>

#include "model/CalendarDate.h"
#include "model/CollectableType.h"
#include "persistence/IGameState.h"

namespace twinless {

class Engine;

class DailyPlay {
  public:
    CalendarDate Today() const { return fixedToday.value_or(CalendarDate::LocalToday()); }
    // Nothing: the device's clock again.
    void SetToday(std::optional<CalendarDate> date) { fixedToday = date; }

    // Turns the daily game of today on and selects its set (nothing happens before the game
    // progress has loaded).
    void Begin(IGameState& store);
    // Gives the player's own selection back, when the daily game was on.
    void End(IGameState& store);
    // The player chose another set: the daily game is over, and their choice stands.
    void Abandon() { date.reset(); }

    bool Active() const { return date.has_value(); }
    // The date of the daily game on; only while Active().
    CalendarDate Date() const { return date.value_or(Today()); }

    // Records a finished game in the statistics: every game counts, and the first daily game of
    // its date becomes that day's result. Saves the statistics; nothing before they have loaded.
    void RecordGame(IGameState& store, CollectableType type, int32_t score, bool relaxed) const;

  private:
    std::optional<CalendarDate> fixedToday;
    std::optional<CalendarDate> date;
    CollectableType playersSelection = CollectableType::seashell;
};

DailyPlay& Daily(Engine& engine);

}  // namespace twinless
