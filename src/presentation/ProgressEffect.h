#pragma once
// ProgressEffect: a particle effect scaled by a progress fraction.
#include "platform/anim/ParticleSystem.h"

namespace twinless {

class ProgressEffect : public Component {
  public:
    void UpdateProgress(float progressPrecent);

    // Set in the scene.
    Ref<ParticleSystem> particle;
    int maxEmission = 0;
    int minEmission = 0;
    float maxSpeed = 0;
    float minSpeed = 0;
};

}  // namespace twinless
