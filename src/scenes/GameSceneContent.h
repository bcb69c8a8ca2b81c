#pragma once
// The game scene's content: the assets registry's records (set names, sound clips, particle
// effects, music snapshots) and the animations of the effects and the board frame.
#include "content/GameAssets.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "theme/ColoredView.h"

namespace twinless {

void FillGameAssets(GameAssets& assets);

// An image in one palette slot, at a given opacity.
class PaletteImage : public ColoredView {
  public:
    ColorRelation relation = ColorRelation::lightBase;
    float alpha = 1;
    void DisplayColors(const ColorSettings& colorSettings) override;
};

// The screen's background: the palette's gradient, bottom to top.
class PaletteGradient : public ColoredView {
  public:
    void DisplayColors(const ColorSettings& colorSettings) override;

  private:
    SpritePtr gradient;  // kept: the image holds it, and the texture goes when it is replaced
};

// A particle system in the palette's accent, made vivid, fading out over each particle's life.
// It joins the colour context as soon as it is made, so a burst played at once is already in the
// palette.
class PaletteParticles : public ColoredView {
  public:
    void DisplayColors(const ColorSettings& colorSettings) override;

  protected:
    void Awake() override;
};

// Swells in, holds and shrinks away over `seconds`, then ends the effect.
AnimatorControllerPtr BannerController(float seconds);
AnimatorControllerPtr PraiseController();
ParticleSettings PraiseParticles(Engine& engine, bool amazing);
// "ShowGameBoard", "HideGameBoard", "CorrectSelection" and "WrongSelection".
AnimatorControllerPtr BoardFrameController();

}  // namespace twinless
