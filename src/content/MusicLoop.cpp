#include "content/MusicLoop.h"

#include <string>

#include "content/Synth.h"

namespace twinless {

namespace {
using namespace synth;

constexpr float kBeat = 60.0f / kMusicTempo;
constexpr float kBar = 4 * kBeat;
constexpr float kLength = kMusicBars * kBar;
// Each stem's loudest sample: five stems at full gain and +5 dB still stay below clipping.
constexpr float kStemPeak = 0.11f;

// Cmaj7, Am7, Fmaj7, G6 (MIDI notes, around middle C); roots for the bass.
const float kChords[kMusicBars][4] = {{60, 64, 67, 71}, {57, 60, 64, 67}, {53, 57, 60, 64}, {55, 59, 62, 64}};
const float kRoots[kMusicBars] = {36, 33, 29, 31};

AudioClipPtr Finish(const char* name, Buffer& buffer) {
    buffer.Normalise(kStemPeak);
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->sampleRate = buffer.SampleRate();
    clip->samples = buffer.Take();
    return clip;
}

AudioClipPtr Pad() {
    Buffer buffer(kMusicSampleRate, kLength, true);
    static const Wavetable warm({1.0f, 0.35f, 0.15f, 0.06f, 0.03f});
    // Chords overlap into the next bar; the last bar's tail wraps into the first.
    for (int bar = 0; bar < kMusicBars; ++bar)
        for (float note : kChords[bar])
            buffer.AddTone(float(bar) * kBar, kBar + 0.9f, MidiToFrequency(note), 0.25f, warm,
                           {0.6f, kBar - 0.8f, 0.8f, 0.9f}, 1.004f);
    return Finish("pad", buffer);
}

AudioClipPtr Bass() {
    Buffer buffer(kMusicSampleRate, kLength, true);
    static const Wavetable round({1.0f, 0.3f, 0.05f});
    const float pattern[] = {0.0f, 1.5f, 2.0f, 3.5f};  // beats within the bar
    const float lengths[] = {1.4f, 0.45f, 1.4f, 0.45f};
    for (int bar = 0; bar < kMusicBars; ++bar)
        for (int i = 0; i < 4; ++i)
            buffer.AddTone(float(bar) * kBar + pattern[i] * kBeat, lengths[i] * kBeat, MidiToFrequency(kRoots[bar]),
                           i % 2 ? 0.6f : 1.0f, round, {0.015f, 0.05f, 0.35f, 0.08f});
    return Finish("bass", buffer);
}

AudioClipPtr Bells() {
    Buffer buffer(kMusicSampleRate, kLength, true);
    // A slow arpeggio an octave up: chord tones on the quarter notes.
    const int order[] = {0, 2, 1, 3};
    for (int bar = 0; bar < kMusicBars; ++bar)
        for (int beat = 0; beat < 4; ++beat)
            buffer.AddBell(float(bar) * kBar + float(beat) * kBeat, 1.6f,
                           MidiToFrequency(kChords[bar][order[beat]] + 12.0f), beat == 0 ? 1.0f : 0.7f, 3.5f, 0.9f,
                           {0.003f, 0.0f, 0.4f, 0.2f});
    return Finish("bells", buffer);
}

AudioClipPtr Plucks() {
    Buffer buffer(kMusicSampleRate, kLength, true);
    // Off-beat eighths of the chord tones: movement without crowding the bells.
    const int order[] = {1, 2, 3, 2};
    uint32_t seed = 7;
    for (int bar = 0; bar < kMusicBars; ++bar)
        for (int beat = 0; beat < 4; ++beat)
            buffer.AddPluck(float(bar) * kBar + (float(beat) + 0.5f) * kBeat, 0.6f,
                            MidiToFrequency(kChords[bar][order[beat]]), beat % 2 ? 0.7f : 1.0f, 0.996f, seed++);
    return Finish("plucks", buffer);
}

AudioClipPtr Percussion() {
    Buffer buffer(kMusicSampleRate, kLength, true);
    uint32_t seed = 11;
    for (int bar = 0; bar < kMusicBars; ++bar) {
        const float start = float(bar) * kBar;
        buffer.AddKick(start, 1.0f);
        buffer.AddKick(start + 2 * kBeat, 0.8f);
        for (int eighth = 0; eighth < 8; ++eighth)
            buffer.AddNoiseHit(start + float(eighth) * kBeat / 2, 0.07f, eighth % 2 ? 0.22f : 0.12f, 0.35f, seed++);
        buffer.AddNoiseHit(start + kBeat, 0.16f, 0.3f, 0.75f, seed++);      // a soft brush on 2 and 4
        buffer.AddNoiseHit(start + 3 * kBeat, 0.16f, 0.3f, 0.75f, seed++);
    }
    return Finish("percussion", buffer);
}

SetMusicMix Mix(CollectableType type, std::vector<float> gains) {
    const std::string name(CollectableTypeName(type));
    // The soft track keeps the harmony and drops the rhythm.
    std::vector<float> soft = {gains[0] * 0.8f, gains[1] * 0.5f, gains[2] * 0.5f, gains[3] * 0.3f, 0.0f};
    return {type, {name, std::move(gains)}, {name + "Soft", std::move(soft)}};
}

}  // namespace

std::vector<AudioClipPtr> SynthesiseMusicStems() { return {Pad(), Bass(), Bells(), Plucks(), Percussion()}; }

std::vector<SetMusicMix> MusicMixes() {
    // Each set has a voice of its own, and every mix plays at the same loudness (within about half
    // a decibel), so switching sets changes the colour of the music and never its level.
    //              pad   bass  bells plucks percussion
    return {
        Mix(CollectableType::seashell, {0.86f, 0.48f, 0.67f, 0.29f, 0.24f}),  // waves: pad and bells, a soft brush
        Mix(CollectableType::gem, {0.44f, 0.61f, 0.87f, 0.35f, 0.44f}),       // glittering bells in front
        Mix(CollectableType::flower, {0.72f, 0.66f, 0.30f, 1.00f, 0.50f}),    // plucked, light on its feet
        Mix(CollectableType::art, {0.40f, 0.85f, 0.35f, 0.90f, 0.90f}),       // busy and rhythmic
        Mix(CollectableType::winter, {0.79f, 0.33f, 0.84f, 0.00f, 0.00f}),    // still: pad and bells alone
        Mix(CollectableType::cake, {0.64f, 0.69f, 0.59f, 0.69f, 0.59f}),      // everything, sweetly balanced
        Mix(CollectableType::tea, {1.00f, 0.58f, 0.00f, 0.84f, 0.16f}),       // calm: a warm pad and plucks, no bells
        Mix(CollectableType::alien, {0.57f, 0.82f, 0.41f, 0.20f, 0.82f}),     // deep bass and drums, driving
    };
}

}  // namespace twinless
