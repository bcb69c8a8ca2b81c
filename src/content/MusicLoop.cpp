#include "content/MusicLoop.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/Synth.h"
#include "sets/SetRegistry.h"

namespace twinless {

namespace {
using namespace synth;

constexpr float kBeat = 60.0f / kMusicTempo;
constexpr float kBar = 4 * kBeat;
constexpr int kSectionBars = 8;
constexpr size_t kBarFrames = size_t(kBar * kMusicSampleRate + 0.5f);
constexpr size_t kTailFrames = size_t(1.5f * kMusicSampleRate);
// The whole loop's level: with the sets' mixes at "musicVol" 0 dB the music sits near -19 LUFS,
// so the default volume puts it near -23 LUFS, under the effects.
constexpr float kLevel = 0.35f;

enum Section { theme = 0, bridge = 1, themeAgain = 2, breakdown = 3 };

// The chord of every bar as the scale degree of its root (0 is C, 5 is A), section by section.
const int kChordRoots[kMusicBars] = {
    0, 5, 3, 4, 0, 5, 3, 4,  // C Am F G
    3, 4, 2, 5, 3, 4, 5, 4,  // F G Em Am F G Am G
    0, 5, 3, 4, 0, 5, 3, 4,  // C Am F G
    5, 3, 0, 4, 1, 3, 4, 4,  // Am F C G Dm F G G
};

// A degree of C major (may be negative or past the octave) as semitones above C.
int Semitones(int degree) {
    static const int scale[7] = {0, 2, 4, 5, 7, 9, 11};
    const int octave = degree >= 0 ? degree / 7 : -((6 - degree) / 7);
    return 12 * octave + scale[degree - 7 * octave];
}

Section SectionOf(int bar) {
    return Section(bar / kSectionBars);
}

float Frequency(int midi) {
    return MidiToFrequency(float(midi));
}

const Wavetable& Warm() {
    static const Wavetable wave({1.0f, 0.35f, 0.15f, 0.06f, 0.03f});
    return wave;
}
// Harmonics as strong as the fundamental: the bass line stays audible where a small speaker drops
// its fundamental, and does not swamp the low end where a big one plays it.
const Wavetable& Reedy() {
    static const Wavetable wave({0.7f, 0.75f, 0.55f, 0.35f, 0.2f, 0.1f});
    return wave;
}
const Wavetable& Breathy() {
    static const Wavetable wave({1.0f, 0.45f, 0.18f, 0.08f});
    return wave;
}
const Wavetable& Hollow() {
    static const Wavetable wave({1.0f, 0.0f, 0.45f, 0.0f, 0.25f, 0.0f, 0.1f});
    return wave;
}
const Wavetable& Eerie() {
    static const Wavetable wave({1.0f, 0.3f, 0.12f});
    return wave;
}

void Pad(Buffer& buffer, int bar) {
    const int root = kChordRoots[bar];
    const bool quiet = SectionOf(bar) == breakdown;
    for (int tone = 0; tone < 4; ++tone) {
        int midi = 60 + Semitones(root + 2 * tone);
        while (midi >= 72) midi -= 12;
        while (midi < 53) midi += 12;
        // Each chord swells in and rings into the next bar, which takes over as it fades.
        buffer.AddTone(0.0f, kBar + 0.9f, Frequency(midi), quiet ? 0.3f : 0.24f, Warm(),
                       {quiet ? 0.9f : 0.6f, kBar - 0.8f, 0.8f, 0.9f}, 1.004f);
    }
}

void Bass(Buffer& buffer, int bar) {
    int root = 36 + Semitones(kChordRoots[bar]);
    if (root >= 43) root -= 12;
    struct Note {
        float beat, length;
        int offset;  // semitones above the root
        float gain;
    };
    static const std::vector<Note> sparse = {{0, 1.6f, 0, 1.0f}, {2, 1.6f, 0, 0.85f}};
    static const std::vector<Note> walking = {{0, 1.4f, 0, 1.0f},
                                              {1.5f, 0.45f, 12, 0.6f},
                                              {2, 1.0f, 7, 0.85f},
                                              {3, 0.45f, 0, 0.7f},
                                              {3.5f, 0.45f, 12, 0.6f}};
    static const std::vector<Note> held = {{0, 3.8f, 0, 0.9f}};
    const Section section = SectionOf(bar);
    const std::vector<Note>& notes = section == theme       ? sparse
                                     : section == breakdown ? held
                                                            : walking;
    for (const Note& note : notes)
        buffer.AddTone(note.beat * kBeat, note.length * kBeat, Frequency(root + note.offset),
                       0.5f * note.gain, Reedy(), {0.012f, 0.05f, 0.4f, 0.08f});
}

void Drums(Buffer& buffer, int bar) {
    const Section section = SectionOf(bar);
    const int inSection = bar % kSectionBars;
    uint32_t seed = 11 + uint32_t(bar) * 97;
    auto kick = [&buffer](float beat, float gain) {
        buffer.AddKick(beat * kBeat, 0.7f * gain);
        // A short knock above the thump, for speakers that cannot move the air at 50 Hz.
        buffer.AddGlide(beat * kBeat, 0.05f, 260.0f, 170.0f, 0.25f * gain,
                        {0.002f, 0.0f, 0.02f, 0.02f});
    };
    if (section == breakdown) {
        // Only a shaker, until the last two bars build back towards the theme.
        for (int eighth = 0; eighth < 8; ++eighth)
            buffer.AddNoiseHit(float(eighth) * kBeat / 2, 0.06f, eighth % 2 ? 0.12f : 0.07f, 0.4f,
                               seed++);
        if (inSection >= 6) {
            kick(0, 0.7f);
            kick(2, 0.6f);
            if (inSection == 7)
                for (int sixteenth = 12; sixteenth < 16; ++sixteenth)
                    buffer.AddNoiseHit(float(sixteenth) * kBeat / 4, 0.08f,
                                       0.08f + 0.04f * float(sixteenth - 12), 0.7f, seed++);
        }
        return;
    }
    kick(0, 1.0f);
    kick(2, 0.8f);
    if (section == themeAgain && inSection % 2 == 1) kick(2.5f, 0.5f);
    for (int eighth = 0; eighth < 8; ++eighth)
        buffer.AddNoiseHit(float(eighth) * kBeat / 2, 0.07f, eighth % 2 ? 0.2f : 0.11f, 0.35f,
                           seed++);
    if (section != theme) {
        buffer.AddNoiseHit(kBeat, 0.16f, 0.28f, 0.75f, seed++);  // a soft brush on 2 and 4
        buffer.AddNoiseHit(3 * kBeat, 0.16f, 0.28f, 0.75f, seed++);
    }
    if (inSection == kSectionBars - 1)  // a small fill into the next section
        for (int sixteenth = 12; sixteenth < 16; ++sixteenth)
            buffer.AddNoiseHit(float(sixteenth) * kBeat / 4, 0.09f, 0.18f, 0.6f, seed++);
}

void Arpeggio(Buffer& buffer, int bar) {
    const Section section = SectionOf(bar);
    if (section == theme || (section == breakdown && bar % kSectionBars < 4)) return;
    const int root = kChordRoots[bar];
    static const int order[8] = {0, 1, 2, 3, 2, 1, 2, 3};
    const float gain = section == breakdown ? 0.18f : 0.3f;
    for (int eighth = 0; eighth < 8; ++eighth) {
        int midi = 72 + Semitones(root + 2 * order[eighth]);
        if (root >= 4) midi -= 12;
        buffer.AddBell(float(eighth) * kBeat / 2, 0.9f, Frequency(midi),
                       eighth % 2 ? gain * 0.7f : gain, 2.0f, 0.6f, {0.003f, 0.0f, 0.25f, 0.15f});
    }
}

// A set's lead: its record's instrument and two-bar motif.
const SetMusic& LeadOf(CollectableType type) {
    return SetOf(type).music;
}

void Play(Buffer& buffer, Instrument instrument, float start, float length, float frequency,
          float from, float gain) {
    switch (instrument) {
        case Instrument::flute:
            buffer.AddSlide(start, length + 0.15f, frequency, frequency, 0, gain, Breathy(),
                            {0.06f, 0.05f, 0.7f, 0.15f}, 0.12f);
            break;
        case Instrument::glass:
            buffer.AddBell(start, std::max(length, 1.2f), frequency, gain, 3.5f, 1.2f,
                           {0.003f, 0.0f, 0.45f, 0.2f});
            break;
        case Instrument::pluck:
            buffer.AddPluck(start, std::max(length, 0.8f), frequency, gain, 0.995f,
                            uint32_t(frequency * 13));
            break;
        case Instrument::electricPiano:
            buffer.AddBell(start, std::max(length, 1.0f), frequency, gain, 1.0f, 1.1f,
                           {0.004f, 0.0f, 0.6f, 0.2f});
            break;
        case Instrument::musicBox:
            buffer.AddBell(start, 1.2f, frequency, gain, 5.0f, 0.8f, {0.002f, 0.0f, 0.5f, 0.3f});
            break;
        case Instrument::marimba:
            buffer.AddTone(start, 0.5f, frequency, gain, Wavetable::Sine(),
                           {0.003f, 0.0f, 0.16f, 0.05f});
            buffer.AddTone(start, 0.12f, frequency * 4.0f, gain * 0.25f, Wavetable::Sine(),
                           {0.002f, 0.0f, 0.03f, 0.03f});
            break;
        case Instrument::clarinet:
            buffer.AddSlide(start, length + 0.1f, frequency, frequency, 0, gain, Hollow(),
                            {0.04f, 0.1f, 0.9f, 0.12f}, 0.05f);
            break;
        case Instrument::theremin:
            buffer.AddSlide(start, length + 0.12f, from, frequency, 0.12f, gain, Eerie(),
                            {0.05f, 0.1f, 1.0f, 0.12f}, 0.3f);
            break;
    }
}

// The lead of a set in one bar: the motif in the theme, a third higher in the bridge, its answer
// an octave up when the theme returns, and long single notes in the breakdown, whose last bar
// climbs back up to the start.
void LeadBar(Buffer& buffer, CollectableType type, int bar) {
    const SetMusic& lead = LeadOf(type);
    const Section section = SectionOf(bar);
    const int root = kChordRoots[bar];
    const int drop = root >= 4 ? 12 : 0;  // G and A chords fold down, keeping the line together
    auto pitch = [&](int degree) { return lead.base - drop + Semitones(root + degree); };
    if (section == breakdown) {
        if (bar == kMusicBars - 1) {
            const int climb[4] = {0, 2, 4, 6};
            for (int i = 0; i < 4; ++i)
                Play(buffer, lead.instrument, (2.0f + 0.5f * float(i)) * kBeat, 0.5f * kBeat,
                     Frequency(pitch(climb[i])), Frequency(pitch(i > 0 ? climb[i - 1] : 0)),
                     lead.gain * 0.8f);
            return;
        }
        const MotifNote& first = lead.motif.front();
        Play(buffer, lead.instrument, 0.0f, 3.0f * kBeat, Frequency(pitch(first.degree)),
             Frequency(pitch(first.degree)), lead.gain * 0.7f);
        return;
    }
    const float half = float(bar % 2) * 4.0f;
    const int lift = section == bridge ? 2 : (section == themeAgain && (bar / 2) % 2 == 1) ? 7 : 0;
    int previous = lead.motif.back().degree + lift;
    for (const MotifNote& note : lead.motif) {
        const int degree = note.degree + lift;
        if (note.beat >= half && note.beat < half + 4.0f)
            Play(buffer, lead.instrument, (note.beat - half) * kBeat, note.length * kBeat,
                 Frequency(pitch(degree)), Frequency(pitch(previous)),
                 lead.gain * (note.beat == half ? 1.0f : 0.85f));
        previous = degree;
    }
}

class Score final : public IMusicScore {
  public:
    int SampleRate() const override { return kMusicSampleRate; }
    int StemCount() const override { return MusicStemCount(); }
    int Bars() const override { return kMusicBars; }
    int BeatsPerBar() const override { return 4; }
    size_t BarFrames() const override { return kBarFrames; }
    size_t TailFrames() const override { return kTailFrames; }
    float StemPan(int stem) const override {
        // A light width: the arpeggio left of centre, the leads right of it, the drums a touch
        // right.
        if (stem == int(MusicStem::arpeggio)) return -0.35f;
        if (stem == int(MusicStem::drums)) return 0.1f;
        if (stem >= int(MusicStem::firstLead)) return 0.25f;
        return 0.0f;
    }
    void RenderBar(int stem, int bar, float* out) const override {
        if (stem < 0 || stem >= MusicStemCount() || bar < 0 || bar >= kMusicBars) return;
        Buffer buffer(kMusicSampleRate, float(kBarFrames + kTailFrames) / float(kMusicSampleRate),
                      false);
        switch (MusicStem(std::min(stem, int(MusicStem::firstLead)))) {
            case MusicStem::pad:
                Pad(buffer, bar);
                break;
            case MusicStem::bass:
                Bass(buffer, bar);
                break;
            case MusicStem::drums:
                Drums(buffer, bar);
                break;
            case MusicStem::arpeggio:
                Arpeggio(buffer, bar);
                break;
            case MusicStem::firstLead:
                LeadBar(buffer, CollectableType(stem - int(MusicStem::firstLead)), bar);
                break;
        }
        const std::vector<float>& samples = buffer.Samples();
        const size_t count = std::min(samples.size(), kBarFrames + kTailFrames);
        for (size_t i = 0; i < count; ++i) out[i] += samples[i] * kLevel;
    }
};

SetMusicMix Mix(const SetRecord& set) {
    const BandLevels& band = set.music.band;
    const size_t lead = size_t(MusicStem::firstLead) + size_t(set.type);
    std::vector<float> full(size_t(MusicStemCount()), 0.0f), soft(size_t(MusicStemCount()), 0.0f);
    full[0] = band.pad, full[1] = band.bass, full[2] = band.drums, full[3] = band.arpeggio;
    full[lead] = 1.0f;
    // The soft track keeps the harmony and a quieter lead and drops the drums.
    soft[0] = band.pad * 0.9f, soft[1] = band.bass * 0.6f, soft[3] = band.arpeggio * 0.5f;
    soft[lead] = 0.5f;
    return {set.type, {set.name, std::move(full)}, {set.name + "Soft", std::move(soft)}};
}

}  // namespace

MusicScorePtr MakeMusicScore() {
    return std::make_shared<Score>();
}

int MusicStemCount() {
    return int(MusicStem::firstLead) + CollectableTypeCount();
}

std::vector<SetMusicMix> MusicMixes() {
    // Every set brings its own lead; the band around it changes too, but the lead is what a small
    // speaker keeps.
    std::vector<SetMusicMix> mixes;
    for (const SetRecord* set : AllSets()) mixes.push_back(Mix(*set));
    return mixes;
}

}  // namespace twinless
