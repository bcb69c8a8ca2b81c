// The daily game's part of the automation protocol: `date` sets the calendar the game reads today
// from (a script plays a week in a minute), and `state` gains the daily game (`daily`), the
// statistics (`statistics`) and the last text shared (`share`).
#include <cmath>

#include "app/runner/App.h"
#include "app/runner/HeadlessDriver.h"
#include "gameplay/DailyPlay.h"
#include "menus/DailyViews.h"
#include "model/DailyGame.h"
#include "persistence/GameStateAccess.h"
#include "platform/io/ShareSheet.h"

namespace twinless {

namespace {

using Json = nlohmann::ordered_json;

// Serves both today's result and each entry of the statistics' `daily` list, so a script reads the
// same four fields in either place.
Json DailyResultJson(const Statistics::DailyResult& result) {
    return {{"date", result.date},
            {"set", std::string(CollectableTypeName(result.type))},
            {"score", result.score},
            {"relaxed", result.relaxed}};
}

// Everything here is measured from daily.Today(), so the `date` command moves the set, the result
// and the streaks together. The member `date` is the active game's own day and is there only while
// a daily game is active.
void AddDaily(App& app, Json& state) {
    Engine& engine = app.GetEngine();
    const DailyPlay& daily = Daily(engine);
    const CalendarDate today = daily.Today();
    Json member = {{"today", today.ToString()},
                   {"set", std::string(CollectableTypeName(DailySet(today)))},
                   {"active", daily.Active()}};
    if (daily.Active()) member["date"] = daily.Date().ToString();
    // Without the button in the scene `ticked` is left out; with it, a tick that is missing or
    // hidden through a parent reads false.
    if (const DailyButtonView* button = engine.FindFirst<DailyButtonView>()) {
        const Node* tick = button->tick.Get();
        member["ticked"] = tick && tick->ActiveInHierarchy();
    }
    if (const std::shared_ptr<Statistics> statistics = FindStatistics(engine)) {
        // A null `result` means no daily result for today, while a missing one means no statistics
        // were found at all.
        const Statistics::DailyResult* result = statistics->DailyOn(today);
        member["result"] = result ? DailyResultJson(*result) : Json(nullptr);
        const DailyStreaks streaks = StreaksOf(statistics->DailyDays(), today);
        member["streak"] = streaks.current;
        member["longestStreak"] = streaks.longest;
    }
    state["daily"] = member;
}

void AddStatistics(App& app, Json& state) {
    const std::shared_ptr<Statistics> statistics = FindStatistics(app.GetEngine());
    if (!statistics) return;
    Json sets = Json::object();
    for (CollectableType type : AllCollectableTypes()) {
        // A set never played is left out, so a missing key stands for zero games.
        if (statistics->GamesPlayed(type) == 0) continue;
        // The average is kept to three decimals: 8 pieces in 3 games give 2.66667, times 1000
        // rounds to 2667, reported as 2.667.
        sets[std::string(CollectableTypeName(type))] = {
            {"games", statistics->GamesPlayed(type)},
            {"found", statistics->PiecesFound(type)},
            {"best", statistics->Best(type)},
            {"average", std::round(statistics->Average(type) * 1000) / 1000}};
    }
    Json days = Json::array();
    for (const Statistics::DailyResult& result : statistics->daily)
        days.push_back(DailyResultJson(result));
    state["statistics"] = {{"games", statistics->TotalGames()},
                           {"found", statistics->TotalPiecesFound()},
                           {"sets", sets},
                           {"daily", days}};
}

// The member is absent until there is a shared text; its `outcome` stays null as long as the sheet
// has none to report.
void AddShare(App& app, Json& state) {
    const ShareSheet* sheet = app.GetEngine().GetServices().Find<ShareSheet>();
    if (!sheet || sheet->LastText().empty()) return;
    const auto outcome = sheet->LastOutcome();
    state["share"] = {{"text", sheet->LastText()},
                      {"outcome", outcome ? Json(ShareOutcomeName(*outcome)) : Json(nullptr)}};
}

}  // namespace

void AddDailyDriverMembers(HeadlessDriver& driver, App& app) {
    driver.State().Add("daily", AddDaily);
    driver.State().Add("statistics", AddStatistics);
    driver.State().Add("share", AddShare);
    // Without an argument the command changes nothing and only reports the day. The handler keeps
    // a reference to the app, which must outlive the driver's commands.
    driver.AddCommand(
        "date", "date [YYYY-MM-DD | clock]", [&app](const HeadlessDriver::Arguments& args) {
            if (args.size() > 1)
                throw HeadlessDriver::CommandError("usage: date [YYYY-MM-DD | clock]");
            DailyPlay& daily = Daily(app.GetEngine());
            // Clears the set day, so it has to be told apart before the argument is parsed as a
            // date.
            if (args.size() == 1 && args[0] == "clock") {
                daily.SetToday(std::nullopt);
            } else if (args.size() == 1) {
                const auto date = CalendarDate::Parse(args[0]);
                // Throws before SetToday, so a mistyped date leaves the calendar as it was.
                if (!date)
                    throw HeadlessDriver::CommandError("\"" + args[0] +
                                                       "\" is no date of the form YYYY-MM-DD");
                daily.SetToday(*date);
            }
            // Read back from the game after any change, so the answer is the day the game now
            // uses.
            return Json{{"ok", true}, {"date", daily.Today().ToString()}};
        });
}

}  // namespace twinless
