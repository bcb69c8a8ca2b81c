#pragma once
// StatisticsMenu: the player's statistics, from the main menu or the pause menu: games played and
// pieces found in all, the daily streak now and the longest, the last 14 days' daily results as
// bars, and for one set at a time (browsed with previous and next, all eight, from the selected
// one) its best and average, with the spread of its games' scores as bars.
#include "menus/BarChart.h"
#include "menus/ColoredMenu.h"
#include "model/CollectableType.h"
#include "model/LoopedList.h"
#include "persistence/IGameState.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace twinless {

class MenuManager;

class StatisticsMenu : public ColoredMenu, public IGameStateListener<Statistics> {
  public:
    StatisticsMenu();
    void StateUpdated(std::shared_ptr<Statistics> newState) override;
    void DisplayColors(const ColorSettings& colorSettings) override;
    void NextSet();
    void PreviousSet();
    void Close();
    using Menu::Close;
    CollectableType ShownSet() const { return sets.CurrentValue(); }

    // The daily results of the 14 days up to today, oldest first (today on the right, with its
    // score; every other day with its date), and the
    // spread of one set's scores: at most four ranges of equal width from 0 to the best.
    static std::vector<BarChart::Bar> DailyBars(const Statistics& statistics, CalendarDate today);
    static std::vector<BarChart::Bar> ScoreBars(const Statistics& statistics, CollectableType type);

    // Set in the scene.
    Ref<Image> background;
    Ref<Image> forground;
    Ref<Text> games;
    Ref<Text> found;
    Ref<Text> streaks;
    Ref<Text> setName;
    Ref<Text> best;
    Ref<Text> average;
    Ref<BarChart> dailyChart;
    Ref<BarChart> scoreChart;
    std::vector<Ref<Image>> chartPlates;

  protected:
    void Start() override;
    void OnDestroy() override;
    void Update() override;

  private:
    void Refresh();

    LoopedList<CollectableType> sets;
    std::shared_ptr<Statistics> statistics;
    std::string shownLanguage;
    bool subscribed = false;
};

}  // namespace twinless
