#include "platform/media/SoundMixer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <numeric>

namespace twinless {

namespace {
// The interpolator: a sinc windowed by Kaiser's window, sixteen zero crossings either side (32
// taps at 1:1 or when raising the rate), its band ending at 88 % of the slower rate's Nyquist
// frequency: some 60 dB down by the Nyquist frequency itself, so the 24 kHz music leaves nothing
// above 12 kHz at 48 kHz, and a pitch above 1 folds nothing back.
constexpr int kHalfWidth = 16;
constexpr int kTableSteps = 256;  // per input frame
constexpr double kCutoff = 0.88;
constexpr double kBeta = 6.0;
// A cut of the master gain reaches its level within a millisecond, before a sound's attack.
constexpr size_t kCutFrames = 48;

double BesselI0(double x) {
    double sum = 1, term = 1;
    for (int k = 1; k < 40; ++k) {
        term *= (x / (2 * k)) * (x / (2 * k));
        sum += term;
        if (term < sum * 1e-12) break;
    }
    return sum;
}

// The kernel from 0 to kHalfWidth input frames, kTableSteps entries a frame, and one past the end.
const std::vector<float>& Kernel() {
    static const std::vector<float> table = [] {
        std::vector<float> values(size_t(kHalfWidth * kTableSteps) + 2, 0.0f);
        const double norm = BesselI0(kBeta);
        for (size_t i = 0; i + 1 < values.size(); ++i) {
            const double x = double(i) / kTableSteps, r = x / kHalfWidth;
            if (r >= 1) break;
            const double window = BesselI0(kBeta * std::sqrt(1 - r * r)) / norm;
            const double arg = std::numbers::pi * kCutoff * x;
            values[i] = float(kCutoff * (x == 0 ? 1.0 : std::sin(arg) / arg) * window);
        }
        return values;
    }();
    return table;
}

// The kernel's weight `x` table steps from the centre; none past its end.
float TapWeight(const std::vector<float>& kernel, float x) {
    const size_t k = size_t(x);
    if (k + 1 >= kernel.size()) return 0;
    return kernel[k] + (kernel[k + 1] - kernel[k]) * (x - float(k));
}

// Adds to `out` (one value per channel) the input's value `at` frames in, band-limited to `scale`
// of the input's band (1 when raising the rate, the ratio of the rates when lowering it); frames
// outside [0, count) are silence.
template <typename Sample>
void Interpolate(const Sample* input, size_t count, int channels, double at, float scale,
                 float* out) {
    const std::vector<float>& kernel = Kernel();
    const double reach = kHalfWidth / double(scale);
    const long first = std::max(0L, long(std::ceil(at - reach)));
    const long last = std::min(long(count) - 1, long(std::floor(at + reach)));
    float left = 0, right = 0;
    const float pace = scale * float(kTableSteps);
    for (long i = first; i <= last; ++i) {
        const float weight = TapWeight(kernel, std::fabs(float(double(i) - at)) * pace);
        left += weight * float(input[size_t(i) * size_t(channels)]);
        if (channels == 2) right += weight * float(input[size_t(i) * 2 + 1]);
    }
    out[0] += left * scale;
    if (channels == 2) out[1] += right * scale;
}
// Phases beyond this many a cycle are not worth their table; the interpolator reads the kernel.
constexpr size_t kMostPhases = 1024;
// A position this close to a phase, in phases, takes that phase's weights.
constexpr double kPhaseTolerance = 1e-3;
}  // namespace

SoundMixer::PhaseWeights SoundMixer::MakePhaseWeights(int inputRate, int outputRate) {
    PhaseWeights table;
    table.inputRate = inputRate;
    table.outputRate = outputRate;
    if (inputRate <= 0 || outputRate <= 0) return table;
    // The step is inputRate / outputRate frames: its positions repeat every outputRate / gcd.
    const size_t phases = size_t(outputRate / std::gcd(inputRate, outputRate));
    if (phases > kMostPhases) return table;
    const double step = double(inputRate) / double(outputRate);
    table.scale = float(std::min(1.0, 1.0 / step));
    const double reach = kHalfWidth / double(table.scale);
    const float pace = table.scale * float(kTableSteps);
    const std::vector<float>& kernel = Kernel();
    table.stride = size_t(2 * std::ceil(reach)) + 1;
    table.phases = phases;
    table.first.resize(phases);
    table.count.resize(phases);
    table.weights.assign(phases * table.stride, 0.0f);
    for (size_t j = 0; j < phases; ++j) {
        // The same taps and weights the interpolator takes at this phase.
        const double at = double(j) / double(phases);
        const long first = long(std::ceil(at - reach)), last = long(std::floor(at + reach));
        table.first[j] = first;
        table.count[j] = size_t(last - first + 1);
        for (long i = first; i <= last; ++i)
            table.weights[j * table.stride + size_t(i - first)] =
                TapWeight(kernel, std::fabs(float(double(i) - at)) * pace);
    }
    return table;
}

bool SoundMixer::AddMusicAtPhase(double at, size_t available, float* out) const {
    const PhaseWeights& table = musicPhases;
    if (table.phases == 0) return false;
    double frame = std::floor(at);
    const double scaled = (at - frame) * double(table.phases);
    double phase = std::round(scaled);
    if (std::fabs(scaled - phase) > kPhaseTolerance) return false;
    if (phase >= double(table.phases)) {
        frame += 1;
        phase = 0;
    }
    const size_t j = size_t(phase);
    const long first = long(frame) + table.first[j];
    const size_t count = table.count[j];
    if (first < 0 || size_t(first) + count > available) return false;
    const float* weights = &table.weights[j * table.stride];
    const float* input = musicQueue.data() + 2 * size_t(first);
    // Four sums a channel, so that each addition need not wait for the one before.
    float left[4] = {}, right[4] = {};
    size_t t = 0;
    for (; t + 4 <= count; t += 4) {
        for (size_t lane = 0; lane < 4; ++lane) {
            left[lane] += weights[t + lane] * input[2 * (t + lane)];
            right[lane] += weights[t + lane] * input[2 * (t + lane) + 1];
        }
    }
    for (; t < count; ++t) {
        left[0] += weights[t] * input[2 * t];
        right[0] += weights[t] * input[2 * t + 1];
    }
    out[0] += ((left[0] + left[1]) + (left[2] + left[3])) * table.scale;
    out[1] += ((right[0] + right[1]) + (right[2] + right[3])) * table.scale;
    return true;
}

SoundMixer::SoundMixer(int outputRate) : outputRate(std::max(1, outputRate)) {}

SoundMixer::~SoundMixer() = default;

void SoundMixer::SetOutputRate(int rate) {
    Kernel();  // made as the output opens, not on the output's thread nor before the first frame
    std::lock_guard<std::mutex> hold(lock);
    outputRate = std::max(1, rate);
}

void SoundMixer::Source::SetVolume(float value) {
    volume = std::max(0.0f, value);
    std::lock_guard<std::mutex> hold(mixer.lock);
    mixer.volume = volume;
}

void SoundMixer::Source::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
    mixer.Start(clip, volumeScale, pitch);
}

float SoundMixer::VoiceGain(const Voice& voice) const {
    return std::min(kEffectMaxGain, volume * voice.volumeScale);
}

void SoundMixer::Start(const AudioClipPtr& clip, float volumeScale, float pitch) {
    if (!clip || clip->samples.empty() || clip->sampleRate <= 0) return;
    std::lock_guard<std::mutex> hold(lock);
    auto found = clips.find(clip.get());
    if (found == clips.end()) {
        found = clips.emplace(clip.get(), std::make_unique<Clip>(Clip{clip, RemainingPeaks(*clip)}))
                    .first;
    }
    // A free voice, else the one that started longest ago.
    Voice* chosen = nullptr;
    for (Voice& voice : voices) {
        if (!voice.clip) {
            chosen = &voice;
            break;
        }
        if (!chosen || voice.startedAt < chosen->startedAt) chosen = &voice;
    }
    // A zero or negative pitch plays as slowly as allowed; a pitch that is no number plays as is.
    const float taken = std::isfinite(pitch) ? std::max(pitch, 0.01f) : 1.0f;
    chosen->clip = found->second.get();
    chosen->position = 0;
    chosen->step = double(clip->sampleRate) * double(taken) / double(outputRate);
    chosen->volumeScale = std::max(0.0f, volumeScale);
    chosen->gain = VoiceGain(*chosen);
    chosen->startedAt = ++started;
    chosen->delay = 0;
    Limit(0);  // before the sound is heard: a cut it needs is made before it begins
    if (masterTarget < master) chosen->delay = kCutFrames;
}

float SoundMixer::ComingPeak() const {
    float coming = 0;
    for (const Voice& voice : voices)
        if (voice.clip) coming += voice.clip->peaks.From(size_t(voice.position)) * VoiceGain(voice);
    float queued = 0;
    for (const QueuedPeak& entry : musicPeaks) queued = std::max(queued, entry.peak);
    return coming + queued;
}

void SoundMixer::Limit(float seconds) {
    masterTarget = limiter.Update(ComingPeak(), seconds);
}

void SoundMixer::Update(float seconds) {
    if (music.TakeScoreChanged()) {
        std::lock_guard<std::mutex> hold(lock);
        musicQueue.clear();
        musicPeaks.clear();
        musicAt = 0;
        musicDropped = 0;
    }
    if (music.Score()) {
        const int rate = music.Score()->SampleRate();
        if (musicPhases.inputRate != rate || musicPhases.outputRate != outputRate) {
            PhaseWeights table = MakePhaseWeights(rate, outputRate);
            std::lock_guard<std::mutex> hold(lock);
            musicPhases = std::move(table);
        }
        block.resize(kMusicBlock * 2);
        for (;;) {
            {
                std::lock_guard<std::mutex> hold(lock);
                musicStep = double(rate) / double(outputRate);
                if (double(musicQueue.size() / 2) - musicAt + double(kMusicBlock) >
                    double(kMusicQueue))
                    break;
            }
            music.Render(block.data(), kMusicBlock);
            float peak = 0;
            for (float value : block) peak = std::max(peak, std::fabs(value));
            std::lock_guard<std::mutex> hold(lock);
            musicQueue.insert(musicQueue.end(), block.begin(), block.end());
            musicPeaks.push_back({musicDropped + musicQueue.size() / 2, peak});
        }
        music.PrepareAhead();
    }
    std::lock_guard<std::mutex> hold(lock);
    Limit(seconds);
}

double SoundMixer::NextTopUpIn() const {
    if (!music.Score()) return std::numeric_limits<double>::infinity();
    std::lock_guard<std::mutex> hold(lock);
    const int rate = std::max(1, music.Score()->SampleRate());
    const double queued = (double(musicQueue.size() / 2) - musicAt) / double(rate);
    // Never sooner than a hundredth of a second: a queue that cannot fill does not spin the game.
    return std::max(0.01, queued - kMusicReserve);
}

void SoundMixer::RenderMusic(float* out, size_t frames) {
    const size_t available = musicQueue.size() / 2;
    if (available == 0) return;
    const float scale = float(std::min(1.0, 1.0 / musicStep));
    const double reach = kHalfWidth / double(scale);
    for (size_t frame = 0; frame < frames; ++frame) {
        // A queue run dry (a long stall) holds the music where it is until more comes.
        if (musicAt + reach + 1 > double(available)) break;
        if (!AddMusicAtPhase(musicAt, available, out + 2 * frame))
            Interpolate(musicQueue.data(), available, 2, musicAt, scale, out + 2 * frame);
        musicAt += musicStep;
    }
    const double keepFrom = std::floor(musicAt - reach) - 1;
    if (keepFrom > 0) {
        const size_t drop = std::min(available, size_t(keepFrom));
        musicQueue.erase(musicQueue.begin(), musicQueue.begin() + long(drop * 2));
        musicAt -= double(drop);
        musicDropped += drop;
    }
    const double heard = double(musicDropped) + musicAt;
    while (!musicPeaks.empty() && double(musicPeaks.front().end) <= heard) musicPeaks.pop_front();
}

void SoundMixer::RenderVoice(Voice& voice, float* out, size_t frames) {
    const std::vector<int16_t>& samples = voice.clip->clip->samples;
    const size_t count = samples.size();
    const float scale = float(std::min(1.0, 1.0 / voice.step));
    // A change of volume glides over the block, so a ringing sound does not click.
    const float target = VoiceGain(voice);
    const float glide = (target - voice.gain) / float(std::max<size_t>(1, frames));
    float gain = voice.gain;
    const size_t delay = std::min(voice.delay, frames);
    voice.delay -= delay;
    for (size_t frame = delay; frame < frames; ++frame) {
        if (voice.position >= double(count)) {
            voice.clip = nullptr;
            return;
        }
        float value = 0;
        Interpolate(samples.data(), count, 1, voice.position, scale, &value);
        gain += glide;
        value *= gain / 32767.0f;
        out[2 * frame] += value;
        out[2 * frame + 1] += value;
        voice.position += voice.step;
    }
    voice.gain = target;
}

void SoundMixer::Render(float* out, size_t frames) {
    std::fill(out, out + frames * 2, 0.0f);
    std::lock_guard<std::mutex> hold(lock);
    RenderMusic(out, frames);
    for (Voice& voice : voices)
        if (voice.clip) RenderVoice(voice, out, frames);
    // The master glides to the limiter's gain: a cut within a millisecond, a rise over the block.
    const size_t span =
        std::max<size_t>(1, masterTarget < master ? std::min(frames, kCutFrames) : frames);
    const float glide = (masterTarget - master) / float(span);
    for (size_t frame = 0; frame < frames; ++frame) {
        if (frame < span) master += glide;
        if (frame + 1 == span) master = masterTarget;
        out[2 * frame] *= master;
        out[2 * frame + 1] *= master;
    }
}

float SoundMixer::MasterGain() const {
    std::lock_guard<std::mutex> hold(lock);
    return masterTarget;
}

size_t SoundMixer::VoicesPlaying() const {
    std::lock_guard<std::mutex> hold(lock);
    return size_t(std::count_if(voices.begin(), voices.end(),
                                [](const Voice& voice) { return voice.clip != nullptr; }));
}

}  // namespace twinless
