#pragma once
// The music mixer without a sound card: it plays a score's stems in a loop, bar by bar, weighs
// them with the snapshots' gains and mixes them to stereo. Audio devices pull the mix from it;
// with no device it still keeps time, so snapshots and volumes go on as if heard.
//
// Changes are never abrupt: a snapshot given a duration begins on the next beat and blends over
// that duration; the volume ("musicVol") and the ducking glide; the very first volume fades the
// music in.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/media/AudioDevice.h"

namespace twinless {

// 10^(dB/20): 0 dB is 1, -80 dB is 0.0001, +5 dB about 1.78.
float DecibelsToGain(float decibels);

class MusicMixerModel : public IMusicMixer {
  public:
    static constexpr const char* kVolumeParameter = "musicVol";
    // A change of volume (a slider, the pause's mute) glides over this long.
    static constexpr float kVolumeGlide = 0.3f;
    // The first volume after the score arrives fades the music in over this long.
    static constexpr float kFadeIn = 1.5f;
    static constexpr float kDuckGlide = 0.4f;

    void SetScore(MusicScorePtr score) override;
    // Without a duration the gains jump at once; with one the blend begins on the next beat.
    // A snapshot lists one gain per stem; stems it leaves out are silent.
    void TransitionTo(const MixerSnapshot& snapshot, float seconds) override;
    const std::string& CurrentSnapshot() const override { return currentSnapshot; }
    // Only "musicVol" is exposed; other names are refused with a warning.
    void SetFloat(const std::string& parameter, float value) override;
    float GetFloat(const std::string& parameter) const override;
    void SetDucking(float decibels) override;
    float Ducking() const { return duckDecibels; }

    // Mixes the next `frames` frames of music into `out` (interleaved stereo, the score's rate).
    void Render(float* out, size_t frames);
    // Moves the music on by `seconds` without making a sound (no audio device).
    void Advance(float seconds);
    // Makes one stem of the coming bar ahead of time, so that no single frame makes a whole bar.
    void PrepareAhead();

    const MusicScorePtr& Score() const { return score; }
    // The score changed since the last call (a device then restarts its stream).
    bool TakeScoreChanged();
    // Each stem's snapshot gain now.
    std::vector<float> StemGains() const;
    // The gain of the whole mix now: the volume times the ducking.
    float MasterGain() const { return volume.value * duck.value; }
    uint64_t FramesPlayed() const { return played; }
    // Frames into the loop.
    size_t LoopPosition() const;
    // A blend, a glide or a new score is under way: frames must come until it settles.
    bool Busy() const {
        return scoreChanged || played < rampStart + rampFrames || volume.value != volume.target ||
               duck.value != duck.target;
    }
    // Music that sounds is made as it plays, so a device must be served while there is a score.
    bool Playing() const { return score != nullptr; }
    // Whether the music can be heard: a score with a volume above silence, or still fading out
    // from one. Until then a device need not even be open.
    bool Heard() const { return score && volumeSet && (volume.value > 0 || volume.target > 0); }

  private:
    // A bar of one stem with its tail, held in 16 bits at a scale of its own (its loudest sample
    // at full scale): half the memory of floats, its error some 96 dB under the bar's peak.
    struct Bar {
        std::vector<int16_t> samples;
        float scale = 0;
        float At(size_t frame) const { return float(samples[frame]) * scale; }
    };
    struct Stem {
        float gain = 0, from = 0, to = 0;
        Bar current, next;  // this bar and the coming one, each with its tail
        // The coming bar is made once this one is, so that it holds this one's tail.
        bool currentMade = false, nextMade = false;
        bool Audible() const { return gain > 0 || to > 0; }
    };
    void Step(float* out, size_t frames);
    void NextBar(bool heard);
    // Makes bar `which` of a stem; the tail of `ringing`, the bar before, rings on into it.
    void Make(int index, int which, Bar& made, const Bar* ringing);
    // A gain moving in a straight line to its target, at a pace set when the target is.
    struct Glide {
        float value = 0, target = 0, step = 0;
        void To(float goal, float seconds, float rate) {
            target = goal;
            step = std::fabs(goal - value) / std::max(1.0f, seconds * rate);
        }
        void Advance(float frames) {
            value = value < target ? std::min(target, value + step * frames)
                                   : std::max(target, value - step * frames);
        }
    };
    float Rate() const;

    MusicScorePtr score;
    std::vector<Stem> stems;
    std::string currentSnapshot;
    std::vector<float> snapshotGains;  // of the latest snapshot, for a score that comes later
    int bar = 0;
    size_t offset = 0;  // frames into the bar
    uint64_t played = 0;
    // The blend of the latest snapshot: from rampStart for rampFrames.
    uint64_t rampStart = 0, rampFrames = 0;
    float volumeDecibels = 0, duckDecibels = 0;
    bool volumeSet = false;
    Glide volume, duck{1, 1, 0};  // the volume and the ducking glide each at its own pace
    int prepareCursor = 0;
    bool scoreChanged = false;
};

}  // namespace twinless
