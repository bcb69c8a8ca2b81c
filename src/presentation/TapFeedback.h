#pragma once
// Feedback that answers a selection in the frame it is made, around the board:
// - ScorePop: the score label swells and flashes when the score rises;
// - TimeChangeFloater: the time a selection gave back or took ("+4 s", "−5 s") shows right under
//   the clock's seconds and floats up a little towards them, with the seconds that really changed
//   (both announcements of a correct selection make one text). Texts that overlap in time stack,
//   the newest below; they never climb into the buttons above the clock.
// Both only show: neither holds up the next board, the clock or the flow of the game.
#include <cstdint>
#include <string>
#include <vector>

#include "gameplay/BoardTimer.h"
#include "gameplay/GamePlayState.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace twinless {

class ScorePop : public Component, public IGamePlayStateListener {
  public:
    // Set in the scene.
    Ref<Text> text;
    float seconds = 0.3f;
    float peakScale = 1.3f;
    Color flashTint = Color::FromBytes(255, 214, 92);  // warm gold over the label's own colour

    void StateUpdated(GamePlayState state) override;

    bool Popping() const { return time < seconds; }
    float CurrentScale() const;
    Color CurrentTint() const;

  protected:
    void Update() override;

  private:
    void Apply();

    int lastScore = 0;
    float time = 1e9f;
};

class TimeChangeFloater : public Component {
  public:
    struct Floating {
        Ref<Node> node;
        Ref<Text> text;
        Ref<CanvasGroup> group;
        float seconds = 0;  // the change it shows, in seconds (added above 0)
        float age = 0;
        int64_t frame = 0;  // the frame it was made in
        float slotY = -1;   // where its place in the stack has got to (units below the first)
        float risen = 0;    // how far it has climbed towards its place
    };

    // Set in the scene.
    Ref<BoardTimer> timer;
    std::string gainKey;  // a text with the token {[seconds]}
    std::string lossKey;
    float fontSize = 48;
    float largerFontSize = 0;                           // with larger text; 0: the same
    Color gainColor = Color::FromBytes(255, 226, 120);  // the gold of the score's flash: a reward
    Color lossColor = Color::FromBytes(255, 110, 98);
    Color outlineColor = Color::FromBytes(46, 42, 71, 217);
    float rise = 24;        // units it climbs over its life
    float lifetime = 0.9f;  // seconds
    float stackStep = 0;    // units between stacked texts; 0: the text's own size

    const std::vector<Floating>& Floats() const { return floats; }
    // "4" or "1.5": whole seconds without a decimal point.
    static std::string FormatSeconds(float seconds);

  protected:
    void Start() override;
    void OnDestroy() override;
    void Update() override;

  private:
    void TimeChanged(float seconds);
    void Refresh(Floating& floating) const;

    std::vector<Floating> floats;
    EventHandle subscription = 0;
    Ref<BoardTimer> subscribedTimer;
};

}  // namespace twinless
