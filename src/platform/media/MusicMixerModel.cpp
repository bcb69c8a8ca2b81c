#include "platform/media/MusicMixerModel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/Log.h"

namespace twinless {

float DecibelsToGain(float decibels) {
    return std::pow(10.0f, decibels / 20.0f);
}

void MusicMixerModel::SetScore(MusicScorePtr newScore) {
    score = std::move(newScore);
    stems.assign(score ? size_t(score->StemCount()) : 0, Stem{});
    // A snapshot taken before the score came (the web page makes its music after the first
    // frame) holds for the new stems at once.
    for (size_t i = 0; i < stems.size() && i < snapshotGains.size(); ++i)
        stems[i].gain = stems[i].from = stems[i].to = snapshotGains[i];
    // Glides under way go on at the new score's rate; a volume that came first fades the music in.
    if (volumeSet) volume.To(volume.target, volume.value == 0 ? kFadeIn : kVolumeGlide, Rate());
    duck.To(duck.target, kDuckGlide, Rate());
    bar = 0;
    offset = 0;
    rampFrames = 0;
    prepareCursor = 0;
    scoreChanged = true;
}

void MusicMixerModel::TransitionTo(const MixerSnapshot& snapshot, float seconds) {
    currentSnapshot = snapshot.name;
    snapshotGains.clear();
    for (float gain : snapshot.stemGains) snapshotGains.push_back(std::clamp(gain, 0.0f, 1.0f));
    for (size_t i = 0; i < stems.size(); ++i) {
        stems[i].to =
            i < snapshot.stemGains.size() ? std::clamp(snapshot.stemGains[i], 0.0f, 1.0f) : 0.0f;
        stems[i].from = stems[i].gain;
    }
    if (!score || !(seconds > 0)) {
        for (Stem& stem : stems) stem.gain = stem.from = stem.to;
        rampFrames = 0;
        return;
    }
    // On the next beat, so that the new colour comes in with the music and not across a note.
    const uint64_t beat =
        std::max<uint64_t>(1, score->BarFrames() / size_t(std::max(1, score->BeatsPerBar())));
    rampStart = (played + beat - 1) / beat * beat;
    rampFrames = std::max<uint64_t>(1, uint64_t(seconds * float(score->SampleRate())));
}

float MusicMixerModel::Rate() const {
    return score ? float(score->SampleRate()) : 24000.0f;
}

void MusicMixerModel::SetFloat(const std::string& parameter, float value) {
    if (parameter != kVolumeParameter) {
        Log::Warning("Mixer has no exposed parameter " + parameter);
        return;
    }
    if (!std::isfinite(value)) return;
    volumeDecibels = value;
    // The bottom of the volume is silence.
    volume.To(value <= -80 ? 0.0f : DecibelsToGain(value), volumeSet ? kVolumeGlide : kFadeIn,
              Rate());
    volumeSet = true;
}

float MusicMixerModel::GetFloat(const std::string& parameter) const {
    return parameter == kVolumeParameter ? volumeDecibels : 0.0f;
}

void MusicMixerModel::SetDucking(float decibels) {
    if (!std::isfinite(decibels) || decibels == duckDecibels) return;
    duckDecibels = std::min(0.0f, decibels);
    duck.To(DecibelsToGain(duckDecibels), kDuckGlide, Rate());
}

bool MusicMixerModel::TakeScoreChanged() {
    return std::exchange(scoreChanged, false);
}

std::vector<float> MusicMixerModel::StemGains() const {
    std::vector<float> gains;
    for (const Stem& stem : stems) gains.push_back(stem.gain);
    return gains;
}

size_t MusicMixerModel::LoopPosition() const {
    if (!score) return 0;
    return (size_t(bar) * score->BarFrames() + offset) %
           (size_t(score->Bars()) * score->BarFrames());
}

void MusicMixerModel::Make(int index, int which, Bar& made, const Bar* ringing) {
    const size_t barFrames = score->BarFrames(), tail = score->TailFrames();
    std::vector<float> buffer(barFrames + tail, 0.0f);
    score->RenderBar(index, which, buffer.data());
    if (ringing)
        for (size_t f = 0; f < tail; ++f) buffer[f] += ringing->At(barFrames + f);
    float peak = 0;
    for (float sample : buffer) peak = std::max(peak, std::fabs(sample));
    made.scale = peak > 0 ? peak / 32767.0f : 1.0f;
    made.samples.resize(buffer.size());
    for (size_t f = 0; f < buffer.size(); ++f)
        made.samples[f] = int16_t(std::lround(buffer[f] / made.scale));
}

void MusicMixerModel::PrepareAhead() {
    if (!score || stems.empty()) return;
    const int coming = (bar + 1) % score->Bars();
    for (size_t tried = 0; tried < stems.size(); ++tried) {
        const int index = prepareCursor;
        prepareCursor = (prepareCursor + 1) % int(stems.size());
        Stem& stem = stems[size_t(index)];
        // Once this bar is made, so that its tail goes into the coming one.
        if (stem.Audible() && stem.currentMade && !stem.nextMade) {
            Make(index, coming, stem.next, &stem.current);
            stem.nextMade = true;
            return;
        }
    }
}

void MusicMixerModel::NextBar(bool heard) {
    bar = (bar + 1) % score->Bars();
    offset = 0;
    for (size_t i = 0; i < stems.size(); ++i) {
        Stem& stem = stems[i];
        if (!stem.Audible() || !heard) {
            // A silent stem lets go of its bars; it is made again when a snapshot brings it in.
            stem.current = Bar{};
            stem.next = Bar{};
            stem.currentMade = stem.nextMade = false;
            continue;
        }
        // The notes of the bar that ended ring on into this one.
        if (!stem.nextMade)
            Make(int(i), bar, stem.next, stem.currentMade ? &stem.current : nullptr);
        std::swap(stem.current, stem.next);
        stem.currentMade = true;
        stem.nextMade = false;
    }
}

void MusicMixerModel::Step(float* out, size_t frames) {
    if (!score || stems.empty() || !volumeSet) {
        // Before its first volume the music has not begun: it starts from its first bar.
        if (out) std::fill(out, out + 2 * frames, 0.0f);
        return;
    }
    const size_t barFrames = score->BarFrames();
    while (frames > 0) {
        if (offset >= barFrames) NextBar(out != nullptr);
        const size_t count = std::min(frames, barFrames - offset);
        if (out) std::fill(out, out + 2 * count, 0.0f);
        for (size_t i = 0; i < stems.size(); ++i) {
            Stem& stem = stems[i];
            // The gain at each frame of this run: a blend that begins or goes on within it.
            const bool ramping =
                rampFrames > 0 && played + count > rampStart && stem.gain != stem.to;
            if (!stem.Audible()) continue;
            if (out && !stem.currentMade) {
                // Brought in mid-bar: the bar is made now and joins from where the music is.
                Make(int(i), bar, stem.current, nullptr);
                stem.currentMade = true;
            }
            const float pan = std::clamp(score->StemPan(int(i)), -1.0f, 1.0f);
            const float left = std::min(1.0f, 1.0f - pan), right = std::min(1.0f, 1.0f + pan);
            float gain = stem.gain;
            for (size_t f = 0; f < count; ++f) {
                if (ramping) {
                    const uint64_t now = played + f;
                    if (now >= rampStart) {
                        const float t = std::min(1.0f, float(now - rampStart) / float(rampFrames));
                        gain = stem.from + (stem.to - stem.from) * t;
                    }
                }
                if (out) {
                    const float value = stem.current.At(offset + f) * gain;
                    out[2 * f] += value * left;
                    out[2 * f + 1] += value * right;
                }
            }
            stem.gain = gain;
        }
        if (out) {
            // The volume and the ducking glide at the same pace on both channels.
            for (size_t f = 0; f < count; ++f) {
                volume.Advance(1);
                duck.Advance(1);
                const float m = volume.value * duck.value;
                out[2 * f] *= m;
                out[2 * f + 1] *= m;
            }
            out += 2 * count;
        } else {
            volume.Advance(float(count));
            duck.Advance(float(count));
        }
        played += count;
        offset += count;
        frames -= count;
        if (rampFrames > 0 && played >= rampStart + rampFrames) {
            for (Stem& stem : stems) stem.gain = stem.from = stem.to;
            rampFrames = 0;
        }
    }
}

void MusicMixerModel::Render(float* out, size_t frames) {
    Step(out, frames);
}

void MusicMixerModel::Advance(float seconds) {
    if (!(seconds > 0)) return;
    const float rate = score ? float(score->SampleRate()) : 24000.0f;
    Step(nullptr, size_t(seconds * rate));
}

}  // namespace twinless
