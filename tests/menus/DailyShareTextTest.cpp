/*
 * Checks the text a player can share for one day's daily game, comparing it whole against results
 * recorded by hand, first without and then with a page to link to.
 */
#include <gtest/gtest.h>

#include "menus/DailyViews.h"
#include "platform/io/ShareSheet.h"
#include "platform/l10n/Localization.h"
#include "platform/ui/UiEngine.h"

using namespace twinless;

namespace {

class PageSheet final : public ShareSheet {
  public:
    std::string PageAddress() const override { return "https://example.test/twinless/"; }
};

}  // namespace

TEST(DailyShareText, SaysTheDaysResultAndTheStreakAsItStoodThenAndNothingElse) {
    UiEngine engine;
    Texts(engine).SetTable("en", {{"Daily/Share",
                                   "Twinless daily {[DATE]} · {[SET]} · {[FOUND]} found · "
                                   "{[STREAK]}-day streak"},
                                  {"Daily/ShareRelaxed", "{[TEXT]} · relaxed pace"}});
    Texts(engine).SetLanguage("en");
    Statistics statistics;
    // Day 4 is left out, so days 1 to 3 and 5 to 6 are separate runs: asked about day 3 the streak
    // is 3, and asked about day 5 it starts again at 1.
    for (int day : {1, 2, 3, 5, 6})
        statistics.RecordDaily({2027, 1, day}, CollectableType::gem, 10 + day, day == 5);
    statistics.RecordDaily({2027, 1, 3}, CollectableType::gem, 99, false);  // a second game

    // Without a set registry the set goes by its own name; without a page, no address.
    EXPECT_EQ(DailyShareText(engine, statistics, {2027, 1, 3}),
              "Twinless daily 2027-01-03 · gem · 13 found · 3-day streak");
    EXPECT_EQ(DailyShareText(engine, statistics, {2027, 1, 4}), "") << "a day without a result";
    PageSheet page;
    engine.GetServices().Provide<ShareSheet>(page);
    EXPECT_EQ(DailyShareText(engine, statistics, {2027, 1, 5}),
              "Twinless daily 2027-01-05 · gem · 15 found · 1-day streak · relaxed pace\n"
              "https://example.test/twinless/");
    // The page is declared after the engine and so is destroyed first; withdrawing it keeps the
    // engine from holding a dead service.
    engine.GetServices().Withdraw<ShareSheet>(page);
}
