#include "presentation/TapFeedback.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "platform/l10n/Localization.h"
#include "platform/l10n/TextOptions.h"
#include "theme/Contrast.h"

namespace twinless {

namespace {
float EaseOutCubic(float t) {
    return 1 - std::pow(1 - std::clamp(t, 0.0f, 1.0f), 3.0f);
}
}  // namespace

void ScorePop::StateUpdated(GamePlayState state) {
    // The second announcement of a correct selection finds the score already seen; a new game
    // starts counting again.
    if (state.lastAction == GamePlayState::LastAction::correct && state.score > lastScore) {
        time = 0;
        Apply();
    }
    lastScore = state.score;
}

float ScorePop::CurrentScale() const {
    // Calm motion: the label only flashes.
    if (!Popping() || GetEngine().ReducedMotion()) return 1;
    // Most of the way up in the frame of the selection, at the peak after a quarter, then settling
    // back.
    const float t = time / seconds;
    const float up =
        t < 0.25f ? 0.6f + 0.4f * EaseOutCubic(t / 0.25f) : 1 - EaseOutCubic((t - 0.25f) / 0.75f);
    return 1 + (peakScale - 1) * up;
}

Color ScorePop::CurrentTint() const {
    if (!Popping()) return {1, 1, 1, 1};
    return MixColors(flashTint, {1, 1, 1, 1}, EaseOutCubic(time / seconds));
}

void ScorePop::Apply() {
    const float scale = CurrentScale();
    GetNode().SetLocalScale({scale, scale});
    if (Text* label = text.Get()) label->SetTint(CurrentTint());
}

void ScorePop::Update() {
    if (!Popping()) return;
    time += GetTime().DeltaTime();
    Apply();
}

std::string TimeChangeFloater::FormatSeconds(float seconds) {
    const float rounded = std::round(seconds);
    char text[32];
    if (std::fabs(seconds - rounded) < 0.05f) {
        std::snprintf(text, sizeof text, "%d", int(rounded));
    } else {
        std::snprintf(text, sizeof text, "%.1f", double(seconds));
    }
    return text;
}

void TimeChangeFloater::Start() {
    if (BoardTimer* clock = timer.Get()) {
        subscribedTimer = clock;
        subscription =
            clock->TimeChanged().Subscribe([this](float seconds) { TimeChanged(seconds); });
    }
}

void TimeChangeFloater::OnDestroy() {
    if (BoardTimer* clock = subscribedTimer.Get()) clock->TimeChanged().Unsubscribe(subscription);
}

void TimeChangeFloater::Refresh(Floating& floating) const {
    Text* text = floating.text.Get();
    if (!text) return;
    const bool gain = floating.seconds > 0;
    text->SetText(Texts(GetEngine())
                      .Get(gain ? gainKey : lossKey,
                           {{"seconds", FormatSeconds(std::fabs(floating.seconds))}}));
    text->SetColor(gain ? gainColor : lossColor);
}

void TimeChangeFloater::TimeChanged(float seconds) {
    const int64_t frame = GetTime().FrameCount();
    // The two announcements of one correct selection arrive in one frame: one text shows their sum.
    for (Floating& floating : floats) {
        if (floating.frame == frame && (floating.seconds > 0) == (seconds > 0) && floating.node) {
            floating.seconds += seconds;
            Refresh(floating);
            return;
        }
    }
    Node& node = GetNode().AddChild(seconds > 0 ? "TimeGained" : "TimeLost");
    node.Stretch();
    Text& text = node.AddComponent<Text>();
    const float size = largerFontSize > 0 && LargerText(GetEngine()) ? largerFontSize : fontSize;
    text.SetFontSize(size).SetWrap(false).SetOutline(outlineColor);
    CanvasGroup& group = node.AddComponent<CanvasGroup>();
    group.SetBlocksRaycasts(false);
    Floating floating{node, text, group, seconds, 0, frame};
    Refresh(floating);
    floats.push_back(floating);
}

void TimeChangeFloater::Update() {
    const float dt = GetTime().DeltaTime();
    const bool calm = GetEngine().ReducedMotion();
    const float step = stackStep > 0 ? stackStep : fontSize * 1.05f;
    int slot = 0;
    for (Floating& floating : floats) {
        floating.age += dt;
        Node* node = floating.node.Get();
        if (!node) continue;
        const float t = std::clamp(floating.age / lifetime, 0.0f, 1.0f);
        // Its place in the stack: under the texts still showing that came before it. A text that
        // moves up when an older one goes glides there (jumps, with calm motion).
        const float target = step * float(slot++);
        if (floating.slotY < 0 || calm)
            floating.slotY = target;
        else
            floating.slotY += (target - floating.slotY) * std::min(1.0f, dt * 14);
        // Calm motion: the text fades where it appears.
        const float climb = calm ? 0 : rise;
        floating.risen = climb * EaseOutCubic(t);
        node->SetLocalPosition({0, floating.slotY + climb - floating.risen});
        // Fully there for the first half, then fading as it leaves.
        if (CanvasGroup* group = floating.group.Get())
            group->SetAlpha(t < 0.5f ? 1 : 1 - (t - 0.5f) * 2);
        if (floating.age >= lifetime) node->Destroy();
    }
    std::erase_if(floats, [this](const Floating& f) { return f.age >= lifetime || !f.node; });
}

}  // namespace twinless
