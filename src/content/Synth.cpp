/*
 * Turns written-down notes into audio samples in two stages. The Add methods and Normalise hash
 * their parameters and queue a closure; Make later runs the queue in order, and each closure calls
 * a Play method that works on the shared samples. The hash covers the parameters but not the
 * playing code, so a change inside a Play method leaves a recipe's hash as it was. Oscillators
 * keep their phase in a uint32_t where 2^32 is one period, so overflow is simply the wrap into the
 * next period.
 */
#include "content/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace twinless::synth {

namespace {
constexpr float kTwoPi = 6.28318530718f;
constexpr double kPhaseScale = 4294967296.0;

// Gives the phase advance per sample: 440 Hz at 44100 Hz is 440 / 44100 * 2^32, about 42852281, so
// a period lasts about 100.2 samples. fmod drops whole periods, which keeps a frequency above the
// sample rate inside 32 bits.
uint32_t PhaseStep(float frequency, int sampleRate) {
    return uint32_t(std::fmod(double(frequency) / double(sampleRate), 1.0) * kPhaseScale);
}

// A small xorshift: the same noise every start-up, on every toolchain.
struct Noise {
    // Must not start at zero: shifts and xors of zero stay zero, and Next would return -1 for
    // good. The players pass seed | 1 for this, so seeds 6 and 7 give the same noise.
    uint32_t state;
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return float(state) * (2.0f / 4294967296.0f) - 1.0f;
    }
};
}  // namespace

float MidiToFrequency(float note) {
    return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f);
}

Wavetable::Wavetable(const std::vector<float>& amplitudes)
    : amplitudes(amplitudes), table(kSize + 1, 0.0f) {
    for (int i = 0; i < kSize; ++i) {
        float value = 0;
        for (size_t h = 0; h < amplitudes.size(); ++h)
            value += amplitudes[h] * std::sin(kTwoPi * float(h + 1) * float(i) / float(kSize));
        table[size_t(i)] = value;
    }
    float peak = 0;
    for (float value : table) peak = std::max(peak, std::fabs(value));
    if (peak > 0)
        for (float& value : table) value /= peak;
    // At reads index + 1 without a bounds check; for the last index, 2047, that is this extra
    // entry, which joins the period's end to its start.
    table[kSize] = table[0];
}

const Wavetable& Wavetable::Sine() {
    static const Wavetable sine({1.0f});
    return sine;
}

Hash64& Hash64::Float(float number) {
    uint32_t bits = 0;
    std::memcpy(&bits, &number, sizeof bits);
    return Word(bits);
}

namespace {
// These numbers go into the hash, so renumbering them changes the hash of recipes that use them.
enum Step : uint32_t {
    kTone = 1,
    kGlide,
    kSlide,
    kBell,
    kPluck,
    kNoiseHit,
    kNormalise,
    kWave,
    kEnvelope
};
}  // namespace

// The length is rounded to whole frames: 0.5 s at 44100 Hz is 22050, and a negative length gives
// none. Lengths that round alike share a hash.
Buffer::Buffer(int rate, float seconds, bool looping)
    : sampleRate(rate),
      loop(looping),
      frames(size_t(std::max(0.0f, seconds) * float(rate) + 0.5f)) {
    hash.Word(uint32_t(rate)).Word(uint32_t(frames)).Word(looping ? 1 : 0);
}

void Buffer::Note(uint32_t kind, std::initializer_list<float> values,
                  std::function<void(Buffer&)> step) {
    hash.Word(kind);
    for (float value : values) hash.Float(value);
    steps.push_back(std::move(step));
}

void Buffer::Note(const Wavetable& wave) {
    hash.Word(kWave).Word(uint32_t(wave.Amplitudes().size()));
    for (float amplitude : wave.Amplitudes()) hash.Float(amplitude);
}

void Buffer::Note(const Envelope& envelope) {
    hash.Word(kEnvelope);
    for (float value : {envelope.attack, envelope.hold, envelope.decay, envelope.release})
        hash.Float(value);
}

// Clearing the queue keeps a second read from playing the notes again. Notes added after Samples()
// are mixed onto what is already there at the next read, since the zero fill happens once.
void Buffer::Make() {
    if (!made) samples.assign(frames, 0.0f);
    made = true;
    for (auto& step : steps) step(*this);
    steps.clear();
}

// Its place in the queue matters: it scales the notes written before it, and later ones are added
// unscaled.
void Buffer::Normalise(float peak) {
    Note(kNormalise, {peak}, [peak](Buffer& b) { b.PlayNormalise(peak); });
}

void Buffer::AddTone(float start, float duration, float frequency, float gain,
                     const Wavetable& wave, const Envelope& envelope, float detune) {
    Note(wave);
    Note(envelope);
    // The closure copies the numbers and the envelope but only refers to the wave, so the
    // Wavetable must outlive the read that plays the note.
    Note(kTone, {start, duration, frequency, gain, detune}, [=, &wave](Buffer& b) {
        b.PlayTone(start, duration, frequency, gain, wave, envelope, detune);
    });
}

void Buffer::AddGlide(float start, float duration, float from, float to, float gain,
                      const Envelope& envelope) {
    Note(envelope);
    Note(kGlide, {start, duration, from, to, gain},
         [=](Buffer& b) { b.PlayGlide(start, duration, from, to, gain, envelope); });
}

void Buffer::AddSlide(float start, float duration, float from, float to, float glide, float gain,
                      const Wavetable& wave, const Envelope& envelope, float vibrato) {
    Note(wave);
    Note(envelope);
    Note(kSlide, {start, duration, from, to, glide, gain, vibrato}, [=, &wave](Buffer& b) {
        b.PlaySlide(start, duration, from, to, glide, gain, wave, envelope, vibrato);
    });
}

void Buffer::AddBell(float start, float duration, float frequency, float gain, float ratio,
                     float index, const Envelope& envelope) {
    Note(envelope);
    Note(kBell, {start, duration, frequency, gain, ratio, index},
         [=](Buffer& b) { b.PlayBell(start, duration, frequency, gain, ratio, index, envelope); });
}

void Buffer::AddPluck(float start, float duration, float frequency, float gain, float damping,
                      uint32_t seed) {
    hash.Word(seed);
    Note(kPluck, {start, duration, frequency, gain, damping},
         [=](Buffer& b) { b.PlayPluck(start, duration, frequency, gain, damping, seed); });
}

void Buffer::AddNoiseHit(float start, float duration, float gain, float brightness, uint32_t seed) {
    hash.Word(seed);
    Note(kNoiseHit, {start, duration, gain, brightness},
         [=](Buffer& b) { b.PlayNoiseHit(start, duration, gain, brightness, seed); });
}

void Buffer::PlayNormalise(float peak) {
    float loudest = 0;
    for (float value : samples) loudest = std::max(loudest, std::fabs(value));
    if (loudest <= 0) return;
    const float scale = peak / loudest;
    for (float& value : samples) value *= scale;
}

// With an attack of 0.01 s, t = 0.005 gives 0.5; one decay time after the hold the level is about
// 0.37. The release multiplies whichever stage is running, so a 0.05 s release with 0.01 s left
// scales it by 0.2. A zero attack skips the first branch and its division.
float Buffer::Level(const Envelope& envelope, float t, float duration) const {
    float level;
    if (t < envelope.attack) {
        level = 0.5f - 0.5f * std::cos(3.14159265f * t / envelope.attack);
    } else if (t < envelope.attack + envelope.hold) {
        level = 1.0f;
    } else {
        level = std::exp(-(t - envelope.attack - envelope.hold) / envelope.decay);
    }
    const float untilEnd = duration - t;
    if (untilEnd < envelope.release) level *= std::max(0.0f, untilEnd / envelope.release);
    return level;
}

void Buffer::PlayTone(float start, float duration, float frequency, float gain,
                      const Wavetable& wave, const Envelope& envelope, float detune) {
    const size_t first = Index(start);
    const size_t count = size_t(duration * float(sampleRate));
    const uint32_t step = PhaseStep(frequency, sampleRate);
    const uint32_t stepDetuned = PhaseStep(frequency * detune, sampleRate);
    // Two voices at half gain peak no higher than one. A detune of 1.005 at 440 Hz puts the second
    // at 442.2 Hz, beating 2.2 times a second.
    const float voiceGain = detune > 0 ? gain * 0.5f : gain;
    uint32_t phase = 0, phaseDetuned = 0x40000000;  // the second voice starts a quarter turn on
    const float dt = 1.0f / float(sampleRate);
    // The envelope changes slowly: compute it every 32 samples and step linearly between.
    for (size_t i = 0; i < count; i += 32) {
        // The last block may be shorter, but i < count keeps end - i above zero. A block's end
        // level is the next one's start.
        const size_t end = std::min(count, i + 32);
        const float from = Level(envelope, float(i) * dt, duration);
        const float to = Level(envelope, float(end) * dt, duration);
        const float slope = (to - from) / float(end - i);
        for (size_t j = i; j < end; ++j) {
            float value = wave.At(phase);
            phase += step;
            if (detune > 0) {
                value += wave.At(phaseDetuned);
                phaseDetuned += stepDetuned;
            }
            Add(first + j, value * voiceGain * (from + slope * float(j - i)));
        }
    }
}

void Buffer::PlayGlide(float start, float duration, float from, float to, float gain,
                       const Envelope& envelope) {
    const size_t first = Index(start);
    const size_t count = size_t(duration * float(sampleRate));
    const Wavetable& sine = Wavetable::Sine();
    const float dt = 1.0f / float(sampleRate);
    // Working in logarithms makes equal times cover equal musical intervals: 120 to 48 Hz passes
    // about 75.9 Hz halfway. Both frequencies must be above zero.
    const float ratio = std::log(to / from);
    uint32_t phase = 0;
    for (size_t i = 0; i < count; ++i) {
        const float t = float(i) * dt;
        const float frequency = from * std::exp(ratio * std::min(1.0f, t / duration));
        Add(first + i, sine.At(phase) * gain * Level(envelope, t, duration));
        // Summing a step per sample keeps the wave continuous while the pitch moves.
        phase += PhaseStep(frequency, sampleRate);
    }
}

void Buffer::PlaySlide(float start, float duration, float from, float to, float glide, float gain,
                       const Wavetable& wave, const Envelope& envelope, float vibrato) {
    const size_t first = Index(start);
    const size_t count = size_t(duration * float(sampleRate));
    const float dt = 1.0f / float(sampleRate);
    const float ratio = std::log(to / from);
    // The natural logarithm of one semitone: a vibrato of 1 swings the frequency between about
    // 0.944 and 1.059 times the slid pitch.
    const float semitone = std::log(2.0f) / 12.0f;
    uint32_t phase = 0;
    for (size_t i = 0; i < count; ++i) {
        const float t = float(i) * dt;
        const float slid = glide > 0 ? std::min(1.0f, t / glide) : 1.0f;
        const float wobble = vibrato * std::min(1.0f, t * 2.0f) * std::sin(kTwoPi * 5.5f * t);
        const float frequency = from * std::exp(ratio * slid + wobble * semitone);
        Add(first + i, wave.At(phase) * gain * Level(envelope, t, duration));
        phase += PhaseStep(frequency, sampleRate);
    }
}

void Buffer::PlayBell(float start, float duration, float frequency, float gain, float ratio,
                      float index, const Envelope& envelope) {
    const size_t first = Index(start);
    const size_t count = size_t(duration * float(sampleRate));
    const Wavetable& sine = Wavetable::Sine();
    const uint32_t carrierStep = PhaseStep(frequency, sampleRate);
    const uint32_t modulatorStep = PhaseStep(frequency * ratio, sampleRate);
    const float dt = 1.0f / float(sampleRate);
    uint32_t carrier = 0, modulator = 0;
    const float toPhase = float(kPhaseScale / double(kTwoPi));
    for (size_t i = 0; i < count; ++i) {
        const float t = float(i) * dt;
        const float brightness = index * std::exp(-t * 6.0f);  // the strike's shimmer fades first
        const float offset = sine.At(modulator) * brightness * toPhase;
        // The offset swings negative and can pass 32 bits, so it goes through int64_t; narrowing
        // that to uint32_t then wraps by whole periods.
        const float value = sine.At(carrier + uint32_t(int64_t(offset)));
        Add(first + i, value * gain * Level(envelope, t, duration));
        carrier += carrierStep;
        modulator += modulatorStep;
    }
}

void Buffer::PlayPluck(float start, float duration, float frequency, float gain, float damping,
                       uint32_t seed) {
    const size_t first = Index(start);
    const size_t count = size_t(duration * float(sampleRate));
    // The delay line holds about one period in whole samples: 440 Hz at 44100 Hz gives 100. Two is
    // the least that leaves a distinct neighbour to average with.
    const size_t period = std::max<size_t>(2, size_t(float(sampleRate) / frequency + 0.5f));
    std::vector<float> line(period);
    Noise noise{seed | 1};
    // A softened burst (two-tap average) makes a rounder, less metallic attack.
    float previous = 0;
    for (float& value : line) {
        const float next = noise.Next();
        value = 0.5f * (next + previous);
        previous = next;
    }
    size_t position = 0;
    const float fadeSamples = 0.02f * float(sampleRate);
    for (size_t i = 0; i < count; ++i) {
        const size_t nextPosition = (position + 1) % period;
        const float value = line[position];
        // Averaging neighbours on each pass wears the high partials away first, and a damping
        // below 1 makes the whole string fade sooner.
        line[position] = damping * 0.5f * (value + line[nextPosition]);
        position = nextPosition;
        const float fade =
            std::min(1.0f, float(count - i) / fadeSamples) * std::min(1.0f, float(i) / 24.0f);
        Add(first + i, value * gain * fade);
    }
}

void Buffer::AddKick(float start, float gain) {
    AddGlide(start, 0.35f, 120.0f, 48.0f, gain, {0.004f, 0.0f, 0.12f, 0.05f});
}

void Buffer::PlayNoiseHit(float start, float duration, float gain, float brightness,
                          uint32_t seed) {
    const size_t first = Index(start);
    const size_t count = size_t(duration * float(sampleRate));
    Noise noise{seed | 1};
    float low = 0;
    const Envelope envelope{0.002f, 0.0f, duration * 0.3f, duration * 0.3f};
    const float dt = 1.0f / float(sampleRate);
    for (size_t i = 0; i < count; ++i) {
        const float white = noise.Next();
        // Brightness 1 holds low at zero and lets all the noise through; 0 makes low follow white
        // exactly, so the hit is silent.
        low += (white - low) * (1.0f - brightness);  // one-pole low pass
        const float high = white - low;              // what is left above it
        Add(first + i, high * gain * Level(envelope, float(i) * dt, duration));
    }
}

}  // namespace twinless::synth
