#include "content/SoundEffects.h"

#include "content/Synth.h"

namespace twinless {

namespace {
using namespace synth;

// Soft, round timbres: a few low harmonics only, so nothing sounds harsh even when repeated.
const Wavetable& Mellow() {
    static const Wavetable wave({1.0f, 0.28f, 0.08f});
    return wave;
}
const Wavetable& Wooden() {  // odd harmonics, a gentle "wooden" colour for the refusal
    static const Wavetable wave({1.0f, 0.0f, 0.12f, 0.0f, 0.04f});
    return wave;
}

SoundRecipe Finish(const char* name, Buffer& buffer, float peak) {
    buffer.Normalise(peak);
    return {name, std::move(buffer)};
}

constexpr int kRate = kSoundEffectSampleRate;
const Envelope kBlip{0.006f, 0.01f, 0.07f, 0.03f};

// A rising fifth: moving on.
SoundRecipe MenuPositive() {
    Buffer buffer(kRate, 0.32f, false);
    buffer.AddTone(0.0f, 0.2f, MidiToFrequency(72), 0.8f, Mellow(), kBlip);    // C5
    buffer.AddTone(0.07f, 0.25f, MidiToFrequency(79), 1.0f, Mellow(), kBlip);  // G5
    return Finish("menuPositive", buffer, 0.75f);
}

// The same fifth falling, quieter: going back.
SoundRecipe MenuNegitive() {
    Buffer buffer(kRate, 0.32f, false);
    buffer.AddTone(0.0f, 0.2f, MidiToFrequency(79), 0.9f, Mellow(), kBlip);
    buffer.AddTone(0.07f, 0.25f, MidiToFrequency(72), 0.8f, Mellow(), kBlip);
    return Finish("menuNegitive", buffer, 0.62f);
}

// Two hollow taps on one pitch: "not yet", without a buzz; high enough for a phone's speaker.
SoundRecipe MenuInvalid() {
    Buffer buffer(kRate, 0.3f, false);
    const Envelope tap{0.005f, 0.0f, 0.05f, 0.02f};
    buffer.AddTone(0.0f, 0.12f, MidiToFrequency(67), 1.0f, Wooden(), tap);   // G4
    buffer.AddTone(0.11f, 0.16f, MidiToFrequency(66), 0.9f, Wooden(), tap);  // a half step lower
    return Finish("menuInvalid", buffer, 0.55f);
}

// A rising major arpeggio of bells with a high sparkle: something opened.
SoundRecipe MenuUnlock() {
    Buffer buffer(kRate, 1.1f, false);
    const float notes[] = {72, 76, 79, 84};  // C5 E5 G5 C6
    for (int i = 0; i < 4; ++i)
        buffer.AddBell(0.07f * float(i), 1.1f - 0.07f * float(i), MidiToFrequency(notes[i]),
                       0.6f + 0.1f * float(i), 3.5f, 1.2f, {0.005f, 0.0f, 0.35f, 0.1f});
    buffer.AddTone(0.28f, 0.6f, MidiToFrequency(96), 0.15f, Wavetable::Sine(),
                   {0.01f, 0.0f, 0.15f, 0.1f});
    return Finish("menuUnlock", buffer, 0.85f);
}

// A marimba-like note; the game raises its pitch with the streak, so it is kept mid-range.
SoundRecipe CorrectSelection() {
    Buffer buffer(kRate, 0.4f, false);
    const float root = MidiToFrequency(72);  // C5
    buffer.AddTone(0.0f, 0.4f, root, 1.0f, Wavetable::Sine(), {0.005f, 0.02f, 0.2f, 0.05f});
    buffer.AddTone(0.0f, 0.15f, root * 4.0f, 0.22f, Wavetable::Sine(),
                   {0.005f, 0.0f, 0.025f, 0.03f});
    buffer.AddTone(0.0f, 0.3f, root * 2.0f, 0.25f, Wavetable::Sine(), {0.005f, 0.0f, 0.06f, 0.05f});
    return Finish("correctSelection", buffer, 0.9f);
}

// A bright bell chord for a long streak.
SoundRecipe CorrectChime() {
    Buffer buffer(kRate, 1.3f, false);
    const float notes[] = {79, 84, 88};  // G5 C6 E6
    for (int i = 0; i < 3; ++i)
        buffer.AddBell(0.03f * float(i), 1.25f, MidiToFrequency(notes[i]), 0.7f, 3.5f, 1.5f,
                       {0.005f, 0.0f, 0.45f, 0.15f});
    return Finish("correctChime", buffer, 0.8f);
}

// A soft falling "bwop": a miss, gently.
SoundRecipe IncorrectSelection() {
    Buffer buffer(kRate, 0.32f, false);
    // Low for a miss, yet above 300 Hz, where a phone's speaker still plays it; quieter than a
    // find.
    buffer.AddGlide(0.0f, 0.3f, 440.0f, 311.0f, 1.0f, {0.01f, 0.05f, 0.12f, 0.06f});
    buffer.AddGlide(0.0f, 0.3f, 880.0f, 622.0f, 0.25f, {0.01f, 0.03f, 0.08f, 0.06f});
    return Finish("incorrectSelection", buffer, 0.5f);
}

// The end of a game: a rising arpeggio that settles on a held chord.
SoundRecipe GameEndChime() {
    Buffer buffer(kRate, 1.8f, false);
    const float notes[] = {72, 76, 79, 84, 88};  // C5 E5 G5 C6 E6
    for (int i = 0; i < 5; ++i)
        buffer.AddBell(0.09f * float(i), 1.8f - 0.09f * float(i), MidiToFrequency(notes[i]), 0.55f,
                       3.5f, 1.0f, {0.005f, 0.0f, 0.5f, 0.2f});
    const float chord[] = {
        72, 76, 79};  // C5 E5 G5: an octave above middle C, which a phone's speaker drops
    for (float note : chord)
        buffer.AddTone(0.4f, 1.4f, MidiToFrequency(note), 0.25f, Mellow(),
                       {0.25f, 0.2f, 0.5f, 0.3f}, 1.003f);
    return Finish("gameEndChime", buffer, 0.8f);
}

// A hint: two soft, airy notes, like something glinting, quieter than any find.
SoundRecipe Hint() {
    Buffer buffer(kRate, 0.7f, false);
    buffer.AddBell(0.0f, 0.6f, MidiToFrequency(88), 0.8f, 2.0f, 0.4f,
                   {0.01f, 0.0f, 0.25f, 0.15f});  // E6
    buffer.AddBell(0.09f, 0.6f, MidiToFrequency(83), 0.7f, 2.0f, 0.4f,
                   {0.01f, 0.0f, 0.25f, 0.15f});  // B5
    return Finish("hint", buffer, 0.45f);
}

// Ready, go: three quick marimba notes rising to a bell.
SoundRecipe GameStart() {
    Buffer buffer(kRate, 0.9f, false);
    const float notes[] = {67, 72, 76};  // G4 C5 E5
    for (int i = 0; i < 3; ++i) {
        const float start = 0.08f * float(i);
        buffer.AddTone(start, 0.3f, MidiToFrequency(notes[i]), 0.8f, Wavetable::Sine(),
                       {0.004f, 0.0f, 0.09f, 0.04f});
        buffer.AddTone(start, 0.1f, MidiToFrequency(notes[i]) * 4.0f, 0.15f, Wavetable::Sine(),
                       {0.003f, 0.0f, 0.025f, 0.03f});
    }
    buffer.AddBell(0.24f, 0.65f, MidiToFrequency(84), 0.8f, 3.5f, 0.8f,
                   {0.004f, 0.0f, 0.25f, 0.15f});  // C6
    return Finish("gameStart", buffer, 0.75f);
}

// The results turn a page: a soft electric-piano third.
SoundRecipe Results() {
    Buffer buffer(kRate, 0.6f, false);
    buffer.AddBell(0.0f, 0.55f, MidiToFrequency(76), 0.8f, 1.0f, 0.7f,
                   {0.004f, 0.0f, 0.2f, 0.12f});  // E5
    buffer.AddBell(0.06f, 0.5f, MidiToFrequency(79), 0.8f, 1.0f, 0.7f,
                   {0.004f, 0.0f, 0.2f, 0.12f});  // G5
    return Finish("results", buffer, 0.6f);
}

}  // namespace

AudioClipPtr SoundRecipe::Make() {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->sampleRate = buffer.SampleRate();
    clip->SetSamples(buffer.Take());
    return clip;
}

std::vector<SoundRecipe> SoundEffectRecipes() {
    std::vector<SoundRecipe> recipes;
    for (SoundRecipe (*effect)() :
         {MenuPositive, MenuNegitive, MenuInvalid, MenuUnlock, CorrectSelection, CorrectChime,
          IncorrectSelection, GameEndChime, Hint, GameStart, Results})
        recipes.push_back(effect());
    return recipes;
}

SoundRecipe NewBestRecipe() {
    Buffer buffer(kRate, 1.2f, false);
    const float notes[] = {79, 84, 88, 91};  // G5 C6 E6 G6
    for (int i = 0; i < 4; ++i)
        buffer.AddBell(0.08f * float(i), 1.1f - 0.08f * float(i), MidiToFrequency(notes[i]),
                       0.55f + 0.1f * float(i), 3.5f, 1.2f, {0.004f, 0.0f, 0.3f, 0.15f});
    // The last note held as a soft chord, and a glint an octave above it.
    for (float note : {84.0f, 88.0f})
        buffer.AddTone(0.3f, 0.8f, MidiToFrequency(note), 0.18f, Mellow(),
                       {0.08f, 0.1f, 0.35f, 0.25f}, 1.003f);
    buffer.AddTone(0.34f, 0.4f, MidiToFrequency(103), 0.12f, Wavetable::Sine(),
                   {0.01f, 0.0f, 0.12f, 0.1f});
    return Finish("newBest", buffer, 0.75f);
}

AudioClipPtr SynthesiseNewBest() {
    return NewBestRecipe().Make();
}

std::vector<AudioClipPtr> SynthesiseSoundEffects() {
    std::vector<AudioClipPtr> clips;
    for (SoundRecipe& recipe : SoundEffectRecipes()) clips.push_back(recipe.Make());
    return clips;
}

}  // namespace twinless
