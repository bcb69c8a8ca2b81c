/*
 * Composes the text a player shares about a daily game and keeps the daily views in step with the
 * day's state. The menu button and the results view have no events to wait for: they ask the
 * engine's daily play and statistics again in Update and touch their nodes only when something
 * differs. Sharing runs from the results view through DailyShareText to the share sheet, whose
 * outcome comes back to the toast.
 */
#include "menus/DailyViews.h"

#include <algorithm>

#include "audio/AudioManager.h"
#include "content/GameAssets.h"
#include "gameplay/DailyPlay.h"
#include "model/DailyGame.h"
#include "persistence/GameStateAccess.h"
#include "platform/core/Engine.h"
#include "platform/io/ShareSheet.h"
#include "platform/l10n/Localization.h"

namespace twinless {

std::string DailyShareText(Engine& engine, const Statistics& statistics, CalendarDate date) {
    const Statistics::DailyResult* result = statistics.DailyOn(date);
    if (!result) return "";
    const Localization& texts = Texts(engine);
    GameAssets* assets = FindAssets(engine);
    // The streak as it stood on that day: later days do not belong to its result.
    std::vector<CalendarDate> days = statistics.DailyDays();
    // When the 3rd is shared after the 4th was played, the 4th is dropped here, so playing on does
    // not change the streak told for the 3rd.
    days.erase(std::remove_if(days.begin(), days.end(),
                              [date](const CalendarDate& day) { return date < day; }),
               days.end());
    const DailyStreaks streak = StreaksOf(days, date);
    std::string text =
        texts.Get("Daily/Share", {{"DATE", result->date},
                                  {"SET", assets ? assets->GetCollectableName(result->type)
                                                 : std::string(CollectableTypeName(result->type))},
                                  {"FOUND", std::to_string(result->score)},
                                  {"STREAK", std::to_string(streak.current)}});
    // The relaxed wording wraps the finished text, so it must come before the address, which stays
    // outside it on the last line.
    if (result->relaxed) text = texts.Get("Daily/ShareRelaxed", {{"TEXT", text}});
    const std::string address = Sharing(engine).PageAddress();
    if (!address.empty()) text += "\n" + address;
    return text;
}

void DailyButtonView::Update() {
    Engine& engine = GetEngine();
    const CalendarDate today = Daily(engine).Today();
    const std::shared_ptr<Statistics> statistics = FindStatistics(engine);
    const bool played = statistics && statistics->DailyOn(today);
    // The tick's own active flag remembers the last state, so the label moves only on a change.
    // Offsets are worked out from the stored originals and cannot add up: with a room of 20,
    // offsets of 10 and -10 become 30 and -30, and later return.
    if (Node* mark = tick.Get(); mark && mark->ActiveSelf() != played) {
        mark->SetActive(played);
        // The words make room for the tick on both sides, so that they stay in the middle.
        if (Text* words = label.Get()) {
            Node& node = words->GetNode();
            const float room = played ? tickRoom : 0;
            node.SetOffsetMin({labelOffsetMin.x + room, labelOffsetMin.y});
            node.SetOffsetMax({labelOffsetMax.x - room, labelOffsetMax.y});
        }
    }
    const std::string text = Texts(engine).Get("Menu/Daily", {{"DATE", today.ToString()}});
    // The date and the language both enter this text, so a new day or another language gets past
    // this test.
    if (text == shown) return;
    shown = text;
    if (Text* words = label.Get()) words->SetText(text);
}

void Toast::Show(const std::string& words) {
    if (Text* label = text.Get()) label->SetText(words);
    // Starting the age again lets a second call replace a note still on show and give it its full
    // time.
    age = 0;
    GetNode().SetActive(true);
    GetNode().SetLocalScale({0.92f, 0.92f});
}

// Swells in over 0.2 s (ease-out), holds, and leaves; on unscaled time, as menus do.
void Toast::Update() {
    age += GetEngine().GetTime().UnscaledDeltaTime();
    const float in = std::min(1.0f, age / 0.2f);
    // A cubic ease-out: at age 0.1, `in` is 0.5, `eased` 0.875 and the scale 0.99.
    const float eased = 1 - (1 - in) * (1 - in) * (1 - in);
    const float scale = GetEngine().ReducedMotion() ? 1.0f : 0.92f + 0.08f * eased;
    GetNode().SetLocalScale({scale, scale});
    if (age >= seconds) GetNode().SetActive(false);
}

void DailyResultsView::Update() {
    const bool daily = Daily(GetEngine()).Active();
    // The two tests are mirror images, so whichever mode is on, one button shows and the other
    // hides.
    if (Button* button = share.Get(); button && button->GetNode().ActiveSelf() != daily)
        button->GetNode().SetActive(daily);
    if (Button* button = sets.Get(); button && button->GetNode().ActiveSelf() == daily)
        button->GetNode().SetActive(!daily);
}

void DailyResultsView::Share() {
    Engine& engine = GetEngine();
    const std::shared_ptr<Statistics> statistics = FindStatistics(engine);
    const DailyPlay& daily = Daily(engine);
    if (!statistics || !daily.Active()) return;
    const std::string text = DailyShareText(engine, *statistics, daily.Date());
    if (text.empty()) return;
    PlayGameSound(engine, AudioManager::Sound::menuPositive);
    Ref<Toast> note = toast;
    // The callback holds its own reference to the toast, not the view, and looks it up only when
    // the outcome arrives. The engine is held by plain reference and must outlive the share.
    Sharing(engine).Share(text, [note, &engine](ShareOutcome outcome) {
        // The share sheet tells for itself; a copy needs saying.
        Toast* shown = note.Get();
        if (!shown) return;
        if (outcome == ShareOutcome::copied) shown->Show(Texts(engine).Get("Daily/Copied"));
        if (outcome == ShareOutcome::failed) shown->Show(Texts(engine).Get("Daily/NotCopied"));
    });
}

}  // namespace twinless
