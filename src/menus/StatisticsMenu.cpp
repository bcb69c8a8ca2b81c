/*
 * Turns the player's statistics into labels and two bar charts. The store delivers a state through
 * StateUpdated, which keeps the shared pointer and calls Refresh; a change of language and the
 * previous and next buttons end in Refresh too, so the texts and bars are all written in one
 * place. Start and OnDestroy bracket the subscription, and the two bar builders work from their
 * arguments alone.
 */
#include "menus/StatisticsMenu.h"

#include <cstdio>

#include "audio/AudioManager.h"
#include "content/GameAssets.h"
#include "gameplay/DailyPlay.h"
#include "menus/MenuManager.h"
#include "model/DailyGame.h"
#include "persistence/GameStateComponent.h"
#include "platform/l10n/Localization.h"

namespace twinless {

namespace {

constexpr int kDailyDays = 14;
// The upper bound on the bars of the score chart; a low best gives fewer.
constexpr int64_t kScoreRanges = 4;

// Keeps the decimal even for whole numbers: 7 becomes "7.0", and 12.34 becomes "12.3".
std::string OneDecimal(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

}  // namespace

StatisticsMenu::StatisticsMenu() : sets(AllCollectableTypes()) {}

std::vector<BarChart::Bar> StatisticsMenu::DailyBars(const Statistics& statistics,
                                                     CalendarDate today) {
    std::vector<BarChart::Bar> bars;
    // Counts down so that the oldest day is pushed first: back runs from 13 to 0, so with today
    // the 20th the first bar is the 7th and the last the 20th.
    for (int back = kDailyDays - 1; back >= 0; --back) {
        const CalendarDate day = today.Plus(-back);
        BarChart::Bar bar;
        // A day without a result leaves the value unset, which is not the same as a score of 0.
        if (const Statistics::DailyResult* result = statistics.DailyOn(day))
            bar.value = result->score;
        // Fourteen columns are narrow: every other day, today's among them, says its date, and
        // only today's bar its score (the others' heights tell theirs).
        if (back % 2 == 0) bar.caption = std::to_string(day.day);
        bar.marked = back == 0;
        bar.numbered = back == 0;
        bars.push_back(std::move(bar));
    }
    return bars;
}

std::vector<BarChart::Bar> StatisticsMenu::ScoreBars(const Statistics& statistics,
                                                     CollectableType type) {
    std::vector<BarChart::Bar> bars;
    const Statistics::SetStatistics* set = statistics.For(type);
    // A set without a record or without scores gives no bars at all, and set is not dereferenced
    // when null.
    if (!set || set->scores.empty()) return bars;
    const int64_t best = statistics.Best(type);
    // A best of 10 gives width 14 / 4 = 3 and 10 / 3 + 1 = 4 bars: 0–2, 3–5, 6–8 and 9–11. A best
    // of 2 gives width 1 and three bars, each captioned with a single number.
    const int64_t width = (best + kScoreRanges) / kScoreRanges;  // ceil((best + 1) / ranges)
    const int64_t ranges = best / width + 1;
    bars.resize(size_t(ranges));
    for (int64_t r = 0; r < ranges; ++r) {
        const int64_t low = r * width, high = low + width - 1;
        // The value must be set before the counting loop adds through it, and a range no game fell
        // into then reads 0 instead of unset.
        bars[size_t(r)].value = 0;
        bars[size_t(r)].caption =
            width == 1 ? std::to_string(low) : std::to_string(low) + "–" + std::to_string(high);
    }
    // The index is not checked, so this relies on scores lying between 0 and the best. With width
    // 3, a score of 7 adds its count to bar 2.
    for (const Statistics::ScoreCount& count : set->scores)
        *bars[size_t(count.score / width)].value += count.count;
    return bars;
}

void StatisticsMenu::Start() {
    ColoredMenu::Start();
    GameStateComponent* store = FindStore(GetEngine());
    if (!store) return;
    // Done before subscribing, so a state that arrives through the subscription is drawn for the
    // selected set.
    if (auto progress = store->Store().GameProgress()) sets.GoTo(progress->selectedType);
    store->Store().Subscribe<Statistics>(*this);
    subscribed = true;
}

void StatisticsMenu::OnDestroy() {
    ColoredMenu::OnDestroy();
    // The store is looked up again because no pointer to it is kept; the flag skips the call when
    // Start found no store.
    if (GameStateComponent* store = FindStore(GetEngine()); store && subscribed)
        store->Store().Unsubscribe<Statistics>(*this);
}

void StatisticsMenu::StateUpdated(std::shared_ptr<Statistics> newState) {
    statistics = std::move(newState);
    Refresh();
}

// The texts follow a change of language made while the menu is open.
void StatisticsMenu::Update() {
    // Refresh records the language it writes in, so one change causes one redraw, not one in each
    // frame.
    if (Texts(GetEngine()).Language() != shownLanguage) Refresh();
}

void StatisticsMenu::Refresh() {
    Engine& engine = GetEngine();
    const Localization& texts = Texts(engine);
    shownLanguage = texts.Language();
    // Stands in until the first state arrives, so the code below needs no null checks.
    const Statistics none;
    const Statistics& shown = statistics ? *statistics : none;
    const CalendarDate today = Daily(engine).Today();
    const DailyStreaks streak = StreaksOf(shown.DailyDays(), today);
    auto write = [](const Ref<Text>& label, const std::string& words) {
        if (Text* text = label.Get()) text->SetText(words);
    };
    write(games, std::to_string(shown.TotalGames()));
    write(found, std::to_string(shown.TotalPiecesFound()));
    if (Text* text = streaks.Get())
        text->SetText(texts.Get("Stats/Streaks", {{"CURRENT", std::to_string(streak.current)},
                                                  {"LONGEST", std::to_string(streak.longest)}}));
    const CollectableType set = sets.CurrentValue();
    if (Text* text = setName.Get()) {
        if (GameAssets* assets = FindAssets(engine)) text->SetText(assets->GetCollectableName(set));
    }
    // A set never played shows dashes, not a best of 0.
    const bool played = shown.GamesPlayed(set) > 0;
    write(best, played ? std::to_string(shown.Best(set)) : "–");
    write(average, played ? OneDecimal(shown.Average(set)) : "–");
    if (BarChart* chart = dailyChart.Get()) chart->Show(DailyBars(shown, today));
    if (BarChart* chart = scoreChart.Get()) chart->Show(ScoreBars(shown, set));
}

void StatisticsMenu::DisplayColors(const ColorSettings& colors) {
    if (Image* image = background.Get()) image->SetColor(colors.darkBase.ToColor());
    if (Image* image = forground.Get()) image->SetColor(colors.midBase.ToColor());
    for (const Ref<Image>& plate : chartPlates) {
        if (Image* image = plate.Get()) image->SetColor(colors.lightBase.ToColor());
    }
    // The stub colour is the dark base at 35 percent opacity; Paint takes it next to the two full
    // colours.
    Color stub = colors.darkBase.ToColor();
    stub.a = 0.35f;
    for (BarChart* chart : {dailyChart.Get(), scoreChart.Get()}) {
        if (chart) chart->Paint(colors.accent.ToColor(), colors.darkBase.ToColor(), stub);
    }
}

void StatisticsMenu::NextSet() {
    PlayGameSound(GetEngine(), AudioManager::Sound::menuPositive);
    // Only the position in the list moves; Refresh then redraws from the statistics already held.
    sets.GetNext();
    Refresh();
}

void StatisticsMenu::PreviousSet() {
    PlayGameSound(GetEngine(), AudioManager::Sound::menuPositive);
    sets.GetPrevious();
    Refresh();
}

void StatisticsMenu::Close() {
    PlayGameSound(GetEngine(), AudioManager::Sound::menuNegitive);
    if (MenuManager* manager = menuManager.Get()) manager->Close();
}

}  // namespace twinless
