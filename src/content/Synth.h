#pragma once
// Small building blocks for sounds made in code: table oscillators, envelopes, FM bells,
// plucked strings, soft drums. Notes are added into a sample buffer; a looping buffer wraps a
// note's tail to its start, so a loop has no seam.
//
// A buffer is a recipe until its samples are asked for: the notes are written down, with a hash
// of everything asked, and played into the samples on the first read. So the hash of a sound is
// known without making it, and a sound kept from an earlier run can be used in its place.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <vector>

namespace twinless::synth {

float MidiToFrequency(float note);

// FNV-1a's step over 64 bits: small and the same on every toolchain. Recipes are told apart by it,
// and the file that keeps their sounds checks its bytes with it, eight at a time (a step changes
// with any bit of its word, so a damaged word always changes the hash).
class Hash64 {
  public:
    Hash64& Bytes(const void* data, size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (; size >= 8; size -= 8, bytes += 8) {
            uint64_t word = 0;
            std::memcpy(&word, bytes, sizeof word);
            value = (value ^ word) * kPrime;
        }
        for (; size > 0; --size) Byte(*bytes++);
        return *this;
    }
    Hash64& Word(uint32_t word) {
        for (int shift = 0; shift < 32; shift += 8) Byte(uint8_t(word >> shift));
        return *this;
    }
    Hash64& Float(float number);  // its bits
    uint64_t Value() const { return value; }

  private:
    static constexpr uint64_t kPrime = 1099511628211ull;
    void Byte(uint8_t byte) { value = (value ^ byte) * kPrime; }
    uint64_t value = 14695981039346656037ull;
};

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
    const std::vector<float>& Amplitudes() const { return amplitudes; }

  private:
    std::vector<float> amplitudes;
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
    size_t Size() const { return frames; }
    // Scales the buffer so its loudest sample has magnitude `peak`.
    void Normalise(float peak);
    // The samples, made from the recipe on the first call.
    std::vector<float> Take() {
        Make();
        return std::move(samples);
    }
    const std::vector<float>& Samples() {
        Make();
        return samples;
    }
    // A hash of the whole recipe (rate, length, looping, every note with all its parameters and
    // wave shapes, the normalising): buffers with the same recipe make the same samples.
    uint64_t RecipeHash() const { return hash.Value(); }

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
    void Add(size_t index, float value) {
        if (index < samples.size())
            samples[index] += value;
        else if (loop)
            samples[index % samples.size()] += value;
    }
    size_t Index(float seconds) const { return size_t(seconds * float(sampleRate) + 0.5f); }
    float Level(const Envelope& envelope, float t, float duration) const;
    // Writes a step of the recipe down: its kind and parameters go into the hash.
    void Note(uint32_t kind, std::initializer_list<float> values,
              std::function<void(Buffer&)> step);
    void Note(const Wavetable& wave);
    void Note(const Envelope& envelope);
    void Make();

    void PlayTone(float start, float duration, float frequency, float gain, const Wavetable& wave,
                  const Envelope& envelope, float detune);
    void PlayGlide(float start, float duration, float from, float to, float gain,
                   const Envelope& envelope);
    void PlaySlide(float start, float duration, float from, float to, float glide, float gain,
                   const Wavetable& wave, const Envelope& envelope, float vibrato);
    void PlayBell(float start, float duration, float frequency, float gain, float ratio,
                  float index, const Envelope& envelope);
    void PlayPluck(float start, float duration, float frequency, float gain, float damping,
                   uint32_t seed);
    void PlayNoiseHit(float start, float duration, float gain, float brightness, uint32_t seed);
    void PlayNormalise(float peak);

    int sampleRate;
    bool loop;
    size_t frames;
    bool made = false;
    std::vector<float> samples;  // made with the first read: a recipe kept from before never is
    std::vector<std::function<void(Buffer&)>> steps;  // not made yet, in order
    Hash64 hash;
};

}  // namespace twinless::synth
