/*
 * Scales a particle system linearly with a progress fraction from 0 to 1; a fraction outside that
 * range is logged and leaves the emission rate and speed unchanged.
 */
#include "presentation/ProgressEffect.h"

#include "platform/core/Log.h"

namespace twinless {

void ProgressEffect::UpdateProgress(float progressPrecent) {
    if (progressPrecent > 1 || progressPrecent < 0) {
        Log::Error("Invalid precent progress");
        return;
    }
    ParticleSystem* system = particle.Get();
    if (!system) return;
    // The cast to int drops the fractional part: limits of 10 and 25 at 0.5 give 17, not 17.5.
    system->settings.emissionRate =
        float(int(float(maxEmission - minEmission) * progressPrecent + float(minEmission)));
    system->settings.startSpeed = minSpeed + (maxSpeed - minSpeed) * progressPrecent;
}

}  // namespace twinless
