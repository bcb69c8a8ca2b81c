#pragma once
// Where the particle effect of each set comes from (the game's assets registry).
#include "model/CollectableType.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/core/Template.h"

namespace twinless {

class IParticleEffectSource {
  public:
    virtual ~IParticleEffectSource() = default;
    virtual Template<ParticleSystem> GetParticleEffect(CollectableType type) const = 0;
};

}  // namespace twinless
