#include "content/LowTimeTick.h"

#include "content/Synth.h"

namespace twinless {

SoundRecipe LowTimeTickRecipe() {
    using namespace synth;
    // A high woodblock knock (about 1.3 kHz with a faint octave), 60 ms long and fast to fade: a
    // clock's tick, not an alarm. Its peak stays well under the other effects'. The onset is soft
    // (6 ms): a sharper one clicks across the whole spectrum, into the music's bass.
    static const Wavetable wood({1.0f, 0.0f, 0.18f});
    Buffer buffer(kSoundEffectSampleRate, 0.09f, false);
    const Envelope knock{0.006f, 0.0f, 0.018f, 0.02f};
    buffer.AddTone(0.0f, 0.07f, MidiToFrequency(88), 1.0f, wood, knock);  // E6
    buffer.AddTone(0.0f, 0.04f, MidiToFrequency(100), 0.25f, Wavetable::Sine(), knock);
    buffer.Normalise(0.3f);
    return {"lowTimeTick", std::move(buffer)};
}

AudioClipPtr SynthesiseLowTimeTick() {
    return LowTimeTickRecipe().Make();
}

}  // namespace twinless
