#pragma once
// EndMessageMenu: the first results menu. The score is its hero: at title size, counting up from
// 0 in about 0.6 s, the set's best under it; a new best then gets its ribbon across the score,
// with the fanfare and a second of confetti in the palette's colours (none with reduced motion).
// Below them the end message with one of the pieces found.
#include "menus/ColoredMenu.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace twinless {

class Collectable;
class CollectionManager;
class DisplayFactory;
class EndMessages;
class ScoreManager;

class EndMessageMenu : public ColoredMenu {
  public:
    static constexpr float kCountSeconds = 0.6f;

    void ShowMessage();
    void ShowRandomPeice();
    void ShowScore();
    void DisplayColors(const ColorSettings& colorSettings) override;

    // Set in the scene.
    Ref<Image> background;
    Ref<Image> collectableBackground;
    Ref<Collectable> collectable;
    Ref<Text> message;
    Ref<EndMessages> endMessages;
    Ref<ScoreManager> scoreManager;
    Ref<CollectionManager> collectionManager;
    Ref<DisplayFactory> displayFactory;
    Ref<Text> scoreText;  // the number counting up
    Ref<Text> scoreTitle;
    Ref<Text> bestText;                // "Best: N"
    Ref<Node> ribbon;                  // shown on a new best (its NewBestBanner rings the fanfare)
    Ref<ParticleSystem> confetti;      // from the card's top left
    Ref<ParticleSystem> moreConfetti;  // and its top right

    int Shown() const { return shown; }
    bool NewBest() const { return newBest; }

  protected:
    void Start() override;
    void Update() override;

  private:
    void Celebrate();

    int score = 0;
    int shown = 0;
    bool newBest = false;
    bool counted = false;
    float time = 0;
};

}  // namespace twinless
