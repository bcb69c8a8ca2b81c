#pragma once
// The daily game's views: the main menu's Daily button (the day's date, a tick once the day has
// its result), the results' Share button with its "Copied" toast, and the text shared.
#include <string>

#include "model/CalendarDate.h"
#include "persistence/Statistics.h"
#include "platform/core/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace twinless {

class Engine;

// "Twinless daily 2027-01-03 · Gems · 23 found · 5-day streak" in the player's language, and the
// page's address on a line of its own where there is a page. It says the day's result (the first
// game of the day), nothing of its boards. Empty when the day has no result.
std::string DailyShareText(Engine& engine, const Statistics& statistics, CalendarDate date);

class DailyButtonView : public Component {
  public:
    // Set in the scene.
    Ref<Text> label;
    Ref<Node> tick;
    float tickRoom = 0;         // canvas units the tick takes from the label's side
    Vec2 labelOffsetMin{0, 0};  // the label's own offsets
    Vec2 labelOffsetMax{0, 0};

  protected:
    void Update() override;

  private:
    std::string shown;
};

// A short note that swells in over the results, stays a moment and fades.
class Toast : public Component {
  public:
    void Show(const std::string& text);
    bool Showing() const { return GetNode().ActiveSelf(); }

    // Set in the scene.
    Ref<Text> text;
    float seconds = 1.6f;

  protected:
    void Update() override;

  private:
    float age = 0;
};

// Shows Share in place of the set choice on a daily game's results, and shares the day's result.
class DailyResultsView : public Component {
  public:
    void Share();

    // Set in the scene.
    Ref<Button> share;
    Ref<Button> sets;  // the button Share stands in for
    Ref<Toast> toast;

  protected:
    void Update() override;
};

}  // namespace twinless
