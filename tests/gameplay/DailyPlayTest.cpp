#include <gtest/gtest.h>

#include "gameplay/DailyPlay.h"
#include "model/DailyGame.h"
#include "persistence/GameState.h"
#include "platform/core/Log.h"

using namespace twinless;

namespace {

struct Store {
    Store() {
        store.LoadData(GameData::_DefaultValue());
        store.LoadData(Statistics::_DefaultValue());
        store.GameProgress()->selectedType = CollectableType::tea;
    }
    LogCapture log;  // no back-end: every save says so
    GameState store;
};

}  // namespace

TEST(DailyPlay, SelectsTheDaysSetWhileOnAndGivesThePlayersOwnBack) {
    Store s;
    DailyPlay daily;
    daily.SetToday(CalendarDate{2027, 1, 3});
    daily.Begin(s.store);
    EXPECT_TRUE(daily.Active());
    EXPECT_EQ(s.store.GameProgress()->selectedType, CollectableType::gem);
    // Begun again (the menu's button twice), it still knows the player's own choice; past
    // midnight it keeps its date.
    daily.Begin(s.store);
    daily.SetToday(CalendarDate{2027, 1, 4});
    EXPECT_EQ(daily.Date(), (CalendarDate{2027, 1, 3}));
    daily.End(s.store);
    EXPECT_FALSE(daily.Active());
    EXPECT_EQ(s.store.GameProgress()->selectedType, CollectableType::tea);
    daily.End(s.store);  // off already: nothing changes
    EXPECT_EQ(s.store.GameProgress()->selectedType, CollectableType::tea);
}

TEST(DailyPlay, CountsEveryGameAndMakesOnlyTheDaysFirstDailyGameItsResult) {
    Store s;
    DailyPlay daily;
    daily.SetToday(CalendarDate{2027, 1, 3});
    daily.RecordGame(s.store, CollectableType::gem, 4, false);  // a normal game of the day's set
    daily.Begin(s.store);
    daily.RecordGame(s.store, CollectableType::gem, 9, true);
    daily.RecordGame(s.store, CollectableType::gem, 12, false);
    const Statistics& statistics = *s.store.Statistics();
    EXPECT_EQ(statistics.GamesPlayed(CollectableType::gem), 3);
    ASSERT_EQ(statistics.daily.size(), 1u);
    EXPECT_EQ(statistics.daily[0].date, "2027-01-03");
    EXPECT_EQ(statistics.daily[0].score, 9);
    EXPECT_TRUE(statistics.daily[0].relaxed);
    // The player switched sets: the daily game is over and another set's game is no result.
    daily.Abandon();
    daily.SetToday(CalendarDate{2027, 1, 4});
    daily.RecordGame(s.store, CollectableType::flower, 7, false);
    EXPECT_EQ(s.store.Statistics()->daily.size(), 1u);
}
