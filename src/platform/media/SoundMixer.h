#pragma once
// The game's own mixer for an output that asks for its samples (a sound card's callback, a wave
// file paced by the clock): the effects' voices and the music's stream, each brought to the
// output's rate by a band-limited interpolator and summed under the master limiter.
//
// Two threads share it. The game's thread plays sounds and sets volumes, and once a frame Update
// tops up the music's queue (the music mixer makes it outside the lock) and moves the limiter; the
// output's thread calls Render. One lock guards what they share, held by Render for the mixing of
// one block, a fraction of a millisecond.
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "platform/media/AudioDevice.h"
#include "platform/media/MusicMixerModel.h"
#include "platform/media/PeakGuard.h"

namespace twinless {

class SoundMixer {
  public:
    static constexpr size_t kVoices = 8;
    // Music queued ahead of the output, in frames at the score's rate: a quarter of a second at
    // 24 kHz rides out a slow frame, and a pause or a set change is still heard at once.
    static constexpr size_t kMusicBlock = 1024;
    static constexpr size_t kMusicQueue = 6 * kMusicBlock;
    // The queue is topped up before it holds less than this: an eighth of a second for a late
    // frame, and the game need not wake for the music between frames a dozen a second apart.
    static constexpr double kMusicReserve = 0.125;
    // A voice may go above 1, for a dampening above 1; the limiter keeps the sum in bounds.
    static constexpr float kEffectMaxGain = 2.0f;
    static constexpr float kLimiterRelease = 0.5f;

    explicit SoundMixer(int outputRate = 48000);
    ~SoundMixer();
    SoundMixer(const SoundMixer&) = delete;
    SoundMixer& operator=(const SoundMixer&) = delete;

    // Before the first Render: the rate the output runs at.
    void SetOutputRate(int rate);
    int OutputRate() const { return outputRate; }

    // The effects: the volume applies to every voice, also to those ringing; the pitch is taken by
    // each voice as its sound starts. Eight voices; a ninth sound takes the oldest one's.
    ISoundSource& Effects() { return effects; }
    // The game's thread only.
    MusicMixerModel& Music() { return music; }

    // The game's thread, once a frame: the music's queue topped up, the limiter moved on.
    void Update(float seconds);
    // The game's thread: seconds until Update must top up the music's queue; infinity without
    // music.
    double NextTopUpIn() const;
    // The output's thread: the next `frames` frames, interleaved stereo.
    void Render(float* out, size_t frames);

    float MasterGain() const;
    // Voices sounding now.
    size_t VoicesPlaying() const;

  private:
    // A clip's peaks, found when it is first played and kept while the mixer lives; the clip
    // is held too, so that its address stays its own.
    struct Clip {
        AudioClipPtr clip;
        RemainingPeaks peaks;
    };
    struct Voice {
        const Clip* clip = nullptr;  // none: free
        double position = 0;         // in the clip's frames
        double step = 1;             // clip frames per output frame: its rate and pitch
        float volumeScale = 1;
        float gain = 0;    // applied now; glides to the source's volume times the scale
        size_t delay = 0;  // output frames of silence first, while the master's cut is made
        uint64_t startedAt = 0;
    };
    class Source : public ISoundSource {
      public:
        explicit Source(SoundMixer& mixer) : mixer(mixer) {}
        void SetVolume(float value) override;
        float Volume() const override { return volume; }
        void SetPitch(float value) override { pitch = value; }
        float Pitch() const override { return pitch; }
        void PlayOneShot(const AudioClipPtr& clip, float volumeScale) override;

      private:
        SoundMixer& mixer;
        float volume = 1;
        float pitch = 1;
    };
    friend class Source;

    // The interpolator's weights for every phase the music's fixed step falls on, when the ratio
    // of the two rates repeats within a few hundred output frames (24 kHz into 48 or 44.1 kHz):
    // the kernel is then read once per phase, not once per tap and frame. No phases otherwise.
    struct PhaseWeights {
        int inputRate = 0, outputRate = 0;
        size_t phases = 0;
        size_t stride = 0;          // weights kept per phase
        float scale = 1;            // the band kept, as the interpolator takes it
        std::vector<long> first;    // per phase: its first tap, from the frame at or before it
        std::vector<size_t> count;  // per phase: its taps
        std::vector<float> weights;
    };
    static PhaseWeights MakePhaseWeights(int inputRate, int outputRate);
    // With the lock held: adds the music `at` frames into the queue to `out` from the phases'
    // weights, when `at` falls on a phase and its taps are all queued; else false.
    bool AddMusicAtPhase(double at, size_t available, float* out) const;

    void Start(const AudioClipPtr& clip, float volumeScale, float pitch);
    float VoiceGain(const Voice& voice) const;
    // With the lock held: the loudest the mix may still reach, before the master gain.
    float ComingPeak() const;
    void Limit(float seconds);
    void RenderMusic(float* out, size_t frames);
    void RenderVoice(Voice& voice, float* out, size_t frames);

    int outputRate;
    mutable std::mutex lock;
    Source effects{*this};
    float volume = 1;  // the effects' volume, as the output's thread sees it
    std::array<Voice, kVoices> voices{};
    uint64_t started = 0;
    std::unordered_map<const AudioClip*, std::unique_ptr<Clip>> clips;

    MusicMixerModel music;
    std::vector<float> block;       // the game thread's scratch for one block of music
    std::vector<float> musicQueue;  // interleaved stereo at the score's rate
    double musicAt = 0;             // the output's place in the queue, in its frames
    double musicStep = 0.5;         // queue frames per output frame
    PhaseWeights musicPhases;       // for musicStep
    uint64_t musicDropped = 0;      // frames let go from the queue's front since its start
    struct QueuedPeak {
        uint64_t end;  // the frame after the block, counted from the queue's start
        float peak;
    };
    std::deque<QueuedPeak> musicPeaks;

    PeakGuard limiter{kMasterCeiling, kLimiterRelease};
    float masterTarget = 1;  // the limiter's gain, which Render glides to
    float master = 1;
};

}  // namespace twinless
