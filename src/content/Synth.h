#pragma once
// Small building blocks for sounds made in code: table oscillators, envelopes, FM bells,
// plucked strings, soft drums. Notes are added into a sample buffer; a looping buffer wraps a
// note's tail to its start, so a loop has no seam.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace twinless::synth {

float MidiToFrequency(float note);

// One period of a waveform; harmonic i + 1 has amplitude amplitudes[i].
class Wavetable {
  public:
    static constexpr int kSize = 2048;
    explicit Wavetable(const std::vector<float>& amplitudes);
    // phase: a full period is 2^32.
    float At(uint32_t phase) const {
        const uint32_t index = phase >> 21;
        const float fraction = float(phase & 0x1FFFFF) * (1.0f / 2097152.0f);
        return table[index] + (table[index + 1] - table[index]) * fraction;
    }
    static const Wavetable& Sine();

  private:
    std::vector<float> table;  // kSize + 1 entries; the last repeats the first
};

// Attack, hold and exponential decay: a soft start, no click, a natural tail.
struct Envelope {
    float attack = 0.01f;   // seconds to full level (raised-cosine shape)
    float hold = 0.0f;      // seconds at full level before the decay
    float decay = 0.3f;     // time constant of the exponential fall, seconds
    float release = 0.05f;  // fade to zero at the note's end, seconds
};

class Buffer {
  public:
    Buffer(int sampleRate, float seconds, bool loop);
    int SampleRate() const { return sampleRate; }
    size_t Size() const { return samples.size(); }
    void Add(size_t index, float value) {
        if (index < samples.size())
            samples[index] += value;
        else if (loop)
            samples[index % samples.size()] += value;
    }
    // Scales the buffer so its loudest sample has magnitude `peak`.
    void Normalise(float peak);
    std::vector<float> Take() { return std::move(samples); }
    const std::vector<float>& Samples() const { return samples; }

    // A note of a table oscillator; `detune` multiplies the frequency of a second, equal voice
    // (0: one voice).
    void AddTone(float start, float duration, float frequency, float gain, const Wavetable& wave,
                 const Envelope& envelope, float detune = 0.0f);
    // A sine whose frequency slides exponentially from `from` to `to`.
    void AddGlide(float start, float duration, float from, float to, float gain,
                  const Envelope& envelope);
    // A table oscillator whose pitch slides from `from` to `to` over `glide` seconds and then
    // sings with a vibrato of `vibrato` semitones that grows in over the first half second.
    void AddSlide(float start, float duration, float from, float to, float glide, float gain,
                  const Wavetable& wave, const Envelope& envelope, float vibrato);
    // Two-operator FM: a bell (ratio 3.5) or an electric piano (ratio 1); the brightness decays.
    void AddBell(float start, float duration, float frequency, float gain, float ratio, float index,
                 const Envelope& envelope);
    // Karplus-Strong string: a noise burst through a damped delay line.
    void AddPluck(float start, float duration, float frequency, float gain, float damping,
                  uint32_t seed);
    // A soft kick: a sine falling from 120 Hz to 50 Hz.
    void AddKick(float start, float gain);
    // Filtered noise: shakers and hats.
    void AddNoiseHit(float start, float duration, float gain, float brightness, uint32_t seed);

  private:
    size_t Index(float seconds) const { return size_t(seconds * float(sampleRate) + 0.5f); }
    float Level(const Envelope& envelope, float t, float duration) const;

    int sampleRate;
    bool loop;
    std::vector<float> samples;
};

}  // namespace twinless::synth
