#pragma once
// The game scene's content: the assets registry's records (set names, sound clips, particle
// effects, music snapshots) and the animations of the effects and the board frame.
#include "audio/GameAssets.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"

namespace twinless {

void FillGameAssets(GameAssets& assets);

// Swells in, holds and shrinks away over `seconds`, then ends the effect.
AnimatorControllerPtr BannerController(float seconds);
AnimatorControllerPtr PraiseController();
ParticleSettings PraiseParticles(bool amazing);
// "ShowGameBoard", "HideGameBoard", "CorrectSelection" and "WrongSelection".
AnimatorControllerPtr BoardFrameController();

}  // namespace twinless
