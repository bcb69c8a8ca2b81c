/*
 * Checks the statistics of finished games and daily games: recording, the figures drawn from them,
 * repair after loading and merging. Games are kept per set as a count for each score, and the
 * figures are worked out from those counts. Most expectations compare the JSON text, which shows
 * order and left-out entries at once. Loaded text is translated first and repaired second, so a
 * wrong type fails before repair can drop anything.
 */
#include <gtest/gtest.h>

#include "persistence/JsonTranslator.h"
#include "persistence/ProgressMerge.h"
#include "persistence/Statistics.h"

using namespace twinless;

namespace {

// For real dates only, since the parsed result is dereferenced without asking whether there is
// one.
CalendarDate Day(const char* text) {
    return *CalendarDate::Parse(text);
}

std::string Json(const Statistics& statistics) {
    return JsonTranslator().TranslateToJson(&statistics);
}

std::shared_ptr<Statistics> Read(const std::string& json) {
    auto statistics = JsonTranslator().TranslateToObject<Statistics>(json);
    statistics->RecoverIfNeeded();
    return statistics;
}

}  // namespace

TEST(Statistics, FiguresFollowTheGamesRecorded) {
    Statistics statistics;
    // The game with score 0 counts as played, so 18 pieces over 4 games give an average of 4.5 and
    // not 6.
    for (int score : {4, 10, 4, 0}) statistics.RecordGame(CollectableType::gem, score);
    statistics.RecordGame(CollectableType::cake, 7);
    EXPECT_EQ(statistics.GamesPlayed(CollectableType::gem), 4);
    EXPECT_EQ(statistics.PiecesFound(CollectableType::gem), 18);
    EXPECT_EQ(statistics.Best(CollectableType::gem), 10);
    EXPECT_DOUBLE_EQ(statistics.Average(CollectableType::gem), 4.5);
    EXPECT_EQ(statistics.GamesPlayed(CollectableType::tea), 0);
    // A set without games has the average 0 instead of a division by zero.
    EXPECT_DOUBLE_EQ(statistics.Average(CollectableType::tea), 0);
    EXPECT_EQ(statistics.TotalGames(), 5);
    EXPECT_EQ(statistics.TotalPiecesFound(), 25);
    EXPECT_EQ(
        Json(statistics),
        R"({"sets":[{"type":1,"scores":[{"score":0,"count":1},{"score":4,"count":2},)"
        R"({"score":10,"count":1}]},{"type":5,"scores":[{"score":7,"count":1}]}],"daily":[]})");
}

TEST(Statistics, TheFirstDailyGameOfADayIsItsResult) {
    Statistics statistics;
    EXPECT_TRUE(statistics.RecordDaily(Day("2027-01-05"), CollectableType::winter, 9, false));
    EXPECT_TRUE(statistics.RecordDaily(Day("2027-01-03"), CollectableType::gem, 23, true));
    // The day already has a result, so even the better 30 is turned away and the 9 stays.
    EXPECT_FALSE(statistics.RecordDaily(Day("2027-01-05"), CollectableType::winter, 30, false));
    ASSERT_NE(statistics.DailyOn(Day("2027-01-05")), nullptr);
    EXPECT_EQ(statistics.DailyOn(Day("2027-01-05"))->score, 9);
    EXPECT_EQ(statistics.DailyOn(Day("2027-01-04")), nullptr);
    // The days come out in calendar order although the later one was recorded first.
    EXPECT_EQ(statistics.DailyDays(),
              (std::vector<CalendarDate>{Day("2027-01-03"), Day("2027-01-05")}));
    const auto again = Read(Json(statistics));
    EXPECT_EQ(Json(*again), Json(statistics));
    EXPECT_TRUE(again->DailyOn(Day("2027-01-03"))->relaxed);
}

TEST(Statistics, RepairKeepsWhatTheFiguresCanUse) {
    // Set 9 goes entirely. In set 2 the negative score, the count of 0, the score of 2000000 and
    // the second entry for 8 go, which leaves 2 three times and 8 twice, sorted by score. The
    // second entry for set 2 is dropped and not added to the first. Of the days, the first result
    // for 2027-01-09 wins, and those with no real date, set or score go.
    const auto repaired = Read(
        R"({"sets":[{"type":9,"scores":[{"score":3,"count":1}]},)"
        R"({"type":2,"scores":[{"score":8,"count":2},{"score":-1,"count":4},{"score":5,"count":0},)"
        R"({"score":2,"count":3},{"score":8,"count":9},{"score":2000000,"count":1}]},)"
        R"({"type":2,"scores":[{"score":1,"count":1}]}],)"
        R"("daily":[{"date":"2027-01-09","type":3,"score":4},{"date":"2027-02-30","type":3},)"
        R"({"date":"2027-01-02","type":-1,"score":1},{"date":"2027-01-01","type":0,"score":2},)"
        R"({"date":"2027-01-09","type":0,"score":9},{"date":"2027-01-08","type":0,"score":-3}]})");
    EXPECT_EQ(Json(*repaired),
              R"({"sets":[{"type":2,"scores":[{"score":2,"count":3},{"score":8,"count":2}]}],)"
              R"("daily":[{"date":"2027-01-01","type":0,"score":2,"relaxed":false},)"
              R"({"date":"2027-01-09","type":3,"score":4,"relaxed":false}]})");
    // A date of the wrong JSON type is a failure to translate, not something to repair.
    EXPECT_THROW(Read(R"({"daily":[{"date":20270101}]})"), JsonTranslationFailure);
}

TEST(Statistics, TwoCopiesMergeByTheLargerCountAndTheUnionOfDays) {
    Statistics mine, theirs;
    // Score 3 is held twice here and once there, so the merge keeps two; with one 5 and one 7 that
    // makes 4 games. Adding the counts would give 5 and count a shared game twice.
    for (int score : {3, 3, 5}) mine.RecordGame(CollectableType::gem, score);
    for (int score : {3, 7}) theirs.RecordGame(CollectableType::gem, score);
    theirs.RecordGame(CollectableType::alien, 2);
    mine.RecordDaily(Day("2027-01-03"), CollectableType::gem, 5, false);
    theirs.RecordDaily(Day("2027-01-03"), CollectableType::gem, 7, false);
    theirs.RecordDaily(Day("2027-01-02"), CollectableType::seashell, 4, false);
    theirs.RecordDaily(Day("2027-01-04"), CollectableType::flower, 1, false);

    // Kept because the merge changes mine, and the merge in the other direction needs its first
    // state.
    const Statistics before = mine;
    MergeProgress(mine, theirs, true);
    EXPECT_EQ(mine.GamesPlayed(CollectableType::gem), 4);  // 3, 3, 5, 7
    EXPECT_EQ(mine.Best(CollectableType::gem), 7);
    EXPECT_EQ(mine.GamesPlayed(CollectableType::alien), 1);
    ASSERT_EQ(mine.daily.size(), 3u);
    EXPECT_EQ(mine.daily[0].date, "2027-01-02");
    EXPECT_EQ(mine.DailyOn(Day("2027-01-03"))->score, 5);  // the device's own result
    EXPECT_EQ(mine.daily[2].date, "2027-01-04");

    const std::string merged = Json(mine);
    // Target and source are the same object here, so the merge must cope with reading what it is
    // changing.
    MergeProgress(mine, mine, true);
    EXPECT_EQ(Json(mine), merged);
    Statistics reverse = theirs;
    MergeProgress(reverse, before, true);
    // The counts come out the same from either side. The result for 2027-01-03 is not compared, as
    // it depends on which copy is the device's own.
    EXPECT_EQ(reverse.GamesPlayed(CollectableType::gem), 4);
}
