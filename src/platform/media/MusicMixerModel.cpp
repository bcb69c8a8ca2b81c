#include "platform/media/MusicMixerModel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/Log.h"

namespace twinless {

float DecibelsToGain(float decibels) { return std::pow(10.0f, decibels / 20.0f); }

void MusicMixerModel::SetStems(std::vector<AudioClipPtr> newStems) {
    stems = std::move(newStems);
    // Until a snapshot says otherwise the stems are silent.
    gains.assign(stems.size(), 0.0f);
    startGains = targetGains = gains;
    elapsed = duration = 0;
    stemsChanged = true;
}

void MusicMixerModel::TransitionTo(const MixerSnapshot& snapshot, float seconds) {
    currentSnapshot = snapshot.name;
    targetGains.assign(gains.size(), 0.0f);
    for (size_t i = 0; i < gains.size() && i < snapshot.stemGains.size(); ++i)
        targetGains[i] = std::clamp(snapshot.stemGains[i], 0.0f, 1.0f);
    startGains = gains;
    elapsed = 0;
    duration = std::max(seconds, 0.0f);
    if (duration == 0) gains = targetGains;
}

void MusicMixerModel::Advance(float seconds) {
    if (duration <= 0 || elapsed >= duration) return;
    elapsed = std::min(duration, elapsed + std::max(seconds, 0.0f));
    const float t = elapsed / duration;
    for (size_t i = 0; i < gains.size(); ++i) gains[i] = startGains[i] + (targetGains[i] - startGains[i]) * t;
}

void MusicMixerModel::SetFloat(const std::string& parameter, float value) {
    if (parameter != kVolumeParameter) {
        Log::Warning("Mixer has no exposed parameter " + parameter);
        return;
    }
    if (std::isfinite(value)) volumeDecibels = value;
}

float MusicMixerModel::GetFloat(const std::string& parameter) const {
    return parameter == kVolumeParameter ? volumeDecibels : 0.0f;
}

std::vector<float> MusicMixerModel::EffectiveGains() const {
    const float master = DecibelsToGain(volumeDecibels);
    std::vector<float> result(gains.size());
    for (size_t i = 0; i < gains.size(); ++i) result[i] = gains[i] * master;
    return result;
}

bool MusicMixerModel::TakeStemsChanged() { return std::exchange(stemsChanged, false); }

}  // namespace twinless
