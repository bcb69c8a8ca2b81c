// OpenAL audio device: translates the sound seam into OpenAL 1.1 calls; decides nothing.
//
// Features:
//  [x] one effects source: volume, pitch, play a clip once with a volume factor; clips overlap
//      on a fixed pool of voices made at start-up (no source is made per sound); the volume
//      applies to every voice, also to sounds already playing; the pitch is taken by each voice
//      as its sound starts, so a new sound never bends one still ringing
//  [x] effects play as stereo buffers straight to the speakers: no panning loss on the way
//  [x] music: the mixer's stereo mix streams through one source in a queue of short buffers
//  [x] a limiter on the master: the listener's gain keeps everything below kMasterCeiling
//  [x] effect clips become 16-bit buffers once and are kept while the device lives
//  [x] opened when something is first to be heard (an effect, or music above silence): the
//      device's context holds some 8 MB, and opening it takes a few milliseconds that the first
//      frame need not wait for; a game played with both volumes at zero never opens it
//  [x] no device: silent, one warning; the music still keeps time
//  [x] OpenAL 1.1 calls only (the extensions are asked for), so the web build compiles the same
//  file [ ] device lost at run time (the game keeps running; sound stays off)
#include "platform/backends/openal/OpenAlAudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <unordered_map>
#include <vector>

#include "platform/core/Log.h"
#include "platform/media/MusicMixerModel.h"
#include "platform/media/PeakGuard.h"

#ifdef __EMSCRIPTEN__
extern "C" void emscripten_alcDevicePauseSOFT(ALCdevice* device);
extern "C" void emscripten_alcDeviceResumeSOFT(ALCdevice* device);
#endif

#ifndef AL_DIRECT_CHANNELS_SOFT
#define AL_DIRECT_CHANNELS_SOFT 0x1033
#endif
#ifndef AL_FORMAT_STEREO_FLOAT32
#define AL_FORMAT_STEREO_FLOAT32 0x10011
#endif

namespace twinless {

namespace {
constexpr size_t kEffectVoices = 8;
constexpr ALCint kMaxAuxiliarySends = 0x20003;  // ALC_MAX_AUXILIARY_SENDS, of the EFX extension
// The music's queue: six buffers of 1024 frames hold a quarter of a second at 24 kHz, enough to
// ride out a slow frame, and short enough that a pause or a set change is heard at once.
constexpr size_t kStreamBuffers = 6;
constexpr size_t kStreamFrames = 1024;
// The effects' voices may go above 1, for a dampening above 1; the limiter keeps the sum in bounds.
constexpr float kEffectMaxGain = 2.0f;
constexpr float kLimiterRelease = 0.5f;
}  // namespace

struct OpenAlAudioDevice::State {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool tried = false;  // opened, or failed to: a device is tried once
    bool held = false;   // HoldOutput's wish, kept for a device not open yet
    bool directChannels = false;
    bool floatFormat = false;

    struct Clip {
        AudioClipPtr clip;
        ALuint buffer = 0;
        RemainingPeaks peaks;
    };
    struct Voice {
        ALuint source = 0;
        float volumeScale = 1;
        uint64_t startedAt = 0;
        const Clip* clip = nullptr;
    };
    std::array<Voice, kEffectVoices> voices{};
    uint64_t playCount = 0;
    std::unordered_map<const AudioClip*, Clip> clips;

    ALuint musicSource = 0;
    std::vector<ALuint> freeStreamBuffers;
    std::deque<float> queuedPeaks;  // of the buffers in the music's queue, oldest first
    std::vector<float> mix;
    std::vector<int16_t> pcm;
    MusicMixerModel mixer;
    PeakGuard limiter{kMasterCeiling, kLimiterRelease};

    class Effects : public ISoundSource {
      public:
        explicit Effects(State& state) : state(state) {}
        void SetVolume(float value) override {
            volume = std::max(0.0f, value);
            state.ApplyEffectGains();
        }
        float Volume() const override { return volume; }
        void SetPitch(float value) override { pitch = value; }
        float Pitch() const override { return pitch; }
        void PlayOneShot(const AudioClipPtr& clip, float volumeScale) override {
            state.PlayOneShot(clip, volumeScale);
        }

        float volume = 1;
        float pitch = 1;

      private:
        State& state;
    } effects{*this};

    bool Live() const { return context != nullptr; }

    // Opens the default output the first time something is to be heard.
    bool EnsureOpen() {
        if (!tried) Open();
        return Live();
    }
    void Open();
    void Hold(bool wanted);

    const Clip& ClipFor(const AudioClipPtr& clip) {
        auto it = clips.find(clip.get());
        if (it != clips.end()) return it->second;
        // Both channels carry the clip: a stereo buffer goes to the speakers as it is, where a
        // mono one would be panned to the centre and lose some 3 to 4.5 dB on the way.
        std::vector<int16_t> data(clip->samples.size() * 2);
        for (size_t i = 0; i < clip->samples.size(); ++i)
            data[2 * i] = data[2 * i + 1] = clip->samples[i];
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        alBufferData(buffer, AL_FORMAT_STEREO16, data.data(),
                     ALsizei(data.size() * sizeof(int16_t)), clip->sampleRate);
        return clips.emplace(clip.get(), Clip{clip, buffer, RemainingPeaks(*clip)}).first->second;
    }

    void ApplyEffectGains() {
        if (!Live()) return;
        for (Voice& voice : voices)
            alSourcef(voice.source, AL_GAIN, effects.volume * voice.volumeScale);
    }

    // The loudest sample everything playing (and the voice about to start) may still reach,
    // before the master's gain.
    float ComingPeak(const Voice* starting) {
        float coming = 0;
        for (Voice& voice : voices) {
            if (!voice.clip) continue;
            ALint state = 0, offset = 0;
            if (&voice != starting) {
                alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
                if (state != AL_PLAYING) {
                    voice.clip = nullptr;
                    continue;
                }
                alGetSourcei(voice.source, AL_SAMPLE_OFFSET, &offset);
            }
            coming += voice.clip->peaks.From(size_t(std::max(0, offset))) * effects.volume *
                      voice.volumeScale;
        }
        float music = 0;
        for (float peak : queuedPeaks) music = std::max(music, peak);
        return coming + music;
    }

    void Limit(float seconds, const Voice* starting = nullptr) {
        const float before = limiter.Gain();
        const float gain = limiter.Update(ComingPeak(starting), seconds);
        if (gain != before) alListenerf(AL_GAIN, gain);
    }

    void PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
        if (!clip || clip->samples.empty() || clip->sampleRate <= 0) return;
        // A sound that cannot be heard does not open the device.
        if (!Live() && !(effects.volume * volumeScale > 0)) return;
        if (!EnsureOpen()) return;
        // A free voice, else the one that started longest ago.
        Voice* chosen = nullptr;
        for (Voice& voice : voices) {
            ALint playing = 0;
            alGetSourcei(voice.source, AL_SOURCE_STATE, &playing);
            if (playing != AL_PLAYING) {
                chosen = &voice;
                break;
            }
            if (!chosen || voice.startedAt < chosen->startedAt) chosen = &voice;
        }
        alSourceStop(chosen->source);
        const Clip& entry = ClipFor(clip);
        alSourcei(chosen->source, AL_BUFFER, ALint(entry.buffer));
        chosen->clip = &entry;
        chosen->volumeScale = std::max(0.0f, volumeScale);
        chosen->startedAt = ++playCount;
        alSourcef(chosen->source, AL_GAIN, effects.volume * chosen->volumeScale);
        // OpenAL takes only positive pitches; a zero or negative request plays as slowly as
        // allowed.
        const float pitch = std::isfinite(effects.pitch) ? std::max(effects.pitch, 0.01f) : 1.0f;
        alSourcef(chosen->source, AL_PITCH, pitch);
        Limit(0, chosen);  // before the sound is heard
        alSourcePlay(chosen->source);
    }

    void RestartMusic() {
        alSourceStop(musicSource);
        ALint queued = 0;
        alGetSourcei(musicSource, AL_BUFFERS_QUEUED, &queued);
        for (ALint i = 0; i < queued; ++i) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(musicSource, 1, &buffer);
            freeStreamBuffers.push_back(buffer);
        }
        queuedPeaks.clear();
    }

    void Stream() {
        ALint processed = 0;
        alGetSourcei(musicSource, AL_BUFFERS_PROCESSED, &processed);
        for (ALint i = 0; i < processed; ++i) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(musicSource, 1, &buffer);
            freeStreamBuffers.push_back(buffer);
            if (!queuedPeaks.empty()) queuedPeaks.pop_front();
        }
        if (!mixer.Score()) return;
        const int rate = mixer.Score()->SampleRate();
        mix.resize(kStreamFrames * 2);
        while (!freeStreamBuffers.empty()) {
            const ALuint buffer = freeStreamBuffers.back();
            freeStreamBuffers.pop_back();
            mixer.Render(mix.data(), kStreamFrames);
            float peak = 0;
            for (float value : mix) peak = std::max(peak, std::fabs(value));
            if (floatFormat) {
                alBufferData(buffer, AL_FORMAT_STEREO_FLOAT32, mix.data(),
                             ALsizei(mix.size() * sizeof(float)), rate);
            } else {
                pcm.resize(mix.size());
                for (size_t i = 0; i < mix.size(); ++i)
                    pcm[i] = int16_t(std::lround(std::clamp(mix[i], -1.0f, 1.0f) * 32767.0f));
                alBufferData(buffer, AL_FORMAT_STEREO16, pcm.data(),
                             ALsizei(pcm.size() * sizeof(int16_t)), rate);
            }
            alSourceQueueBuffers(musicSource, 1, &buffer);
            queuedPeaks.push_back(peak);
        }
        // A queue that ran dry (a long stall) stops the source: it starts again where it is.
        ALint state = 0;
        alGetSourcei(musicSource, AL_SOURCE_STATE, &state);
        if (state != AL_PLAYING) alSourcePlay(musicSource);
        mixer.PrepareAhead();
    }

    ~State() {
        if (!Live()) return;
        for (Voice& voice : voices) {
            alSourceStop(voice.source);
            alDeleteSources(1, &voice.source);
        }
        RestartMusic();
        alDeleteSources(1, &musicSource);
        alDeleteBuffers(ALsizei(freeStreamBuffers.size()), freeStreamBuffers.data());
        for (auto& entry : clips) alDeleteBuffers(1, &entry.second.buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(device);
    }
};

void OpenAlAudioDevice::State::Open() {
    tried = true;
    device = alcOpenDevice(nullptr);
    if (device) {
        // A few sources are all the game plays at once; asking for few keeps the mixer small.
        // Nothing is sent to an effect slot: a voice without sends is smaller, and OpenAL Soft
        // makes 256 of them (0.7 MB less). The browser's OpenAL refuses the attribute.
#ifdef __EMSCRIPTEN__
        const ALCint attributes[] = {ALC_MONO_SOURCES, 24, ALC_STEREO_SOURCES, 2, 0};
#else
        const ALCint attributes[] = {
            ALC_MONO_SOURCES, 24, ALC_STEREO_SOURCES, 2, kMaxAuxiliarySends, 0, 0};
#endif
        context = alcCreateContext(device, attributes);
        if (!context || !alcMakeContextCurrent(context)) {
            if (context) alcDestroyContext(context);
            context = nullptr;
            alcCloseDevice(device);
            device = nullptr;
        }
    }
    if (!Live()) {
        Log::Warning("No audio device; the game runs silent");
        return;
    }
    directChannels = alIsExtensionPresent("AL_SOFT_direct_channels") == AL_TRUE;
    floatFormat = alIsExtensionPresent("AL_EXT_FLOAT32") == AL_TRUE;
    for (Voice& voice : voices) {
        alGenSources(1, &voice.source);
        alSourcef(voice.source, AL_GAIN, effects.volume);
        alSourcef(voice.source, AL_MAX_GAIN, kEffectMaxGain);
        if (directChannels) alSourcei(voice.source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    }
    alGenSources(1, &musicSource);
    // The source plays at gain 1: the mix carries the music's volume (and the float buffers
    // keep its top, +5 dB, unclipped for the limiter to handle).
    if (directChannels) alSourcei(musicSource, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    freeStreamBuffers.resize(kStreamBuffers);
    alGenBuffers(ALsizei(kStreamBuffers), freeStreamBuffers.data());
    alListenerf(AL_GAIN, limiter.Gain());
    if (held) Hold(true);
}

void OpenAlAudioDevice::State::Hold(bool wanted) {
    held = wanted;
    if (!Live() || !alcIsExtensionPresent(device, "ALC_SOFT_pause_device")) return;
#ifdef __EMSCRIPTEN__
    // Emscripten's OpenAL has the extension's functions under names of their own; asking for them
    // by name would link every ALC function into the page (capture among them), for the lookup.
    (wanted ? emscripten_alcDevicePauseSOFT : emscripten_alcDeviceResumeSOFT)(device);
#else
    using PauseFunction = void (*)(ALCdevice*);
    auto pause = reinterpret_cast<PauseFunction>(
        alcGetProcAddress(device, wanted ? "alcDevicePauseSOFT" : "alcDeviceResumeSOFT"));
    if (pause) pause(device);
#endif
}

std::unique_ptr<OpenAlAudioDevice> OpenAlAudioDevice::Open() {
    return std::unique_ptr<OpenAlAudioDevice>(new OpenAlAudioDevice(std::make_unique<State>()));
}

OpenAlAudioDevice::OpenAlAudioDevice(std::unique_ptr<State> state) : state(std::move(state)) {}
OpenAlAudioDevice::~OpenAlAudioDevice() = default;

ISoundSource& OpenAlAudioDevice::Effects() {
    return state->effects;
}
IMusicMixer& OpenAlAudioDevice::Music() {
    return state->mixer;
}
bool OpenAlAudioDevice::Opened() const {
    return state->Live();
}
bool OpenAlAudioDevice::Silent() const {
    return state->tried && !state->Live();
}

void OpenAlAudioDevice::HoldOutput(bool held) {
    if (held != state->held) state->Hold(held);
}

bool OpenAlAudioDevice::Busy() const {
    return state->mixer.Busy();
}

// The stream's queue holds about a quarter of a second: topped up five times as often, it never
// runs dry while the rest of the game sleeps.
double OpenAlAudioDevice::NextServiceIn() const {
    return state->Live() && state->mixer.Playing() ? 0.05 : std::numeric_limits<double>::infinity();
}

void OpenAlAudioDevice::Update(float unscaledDeltaTime) {
    if (!state->Live() && state->mixer.Heard()) state->EnsureOpen();
    if (!state->Live()) {
        // Nothing is heard, but the music keeps time; a score not streamed needs no restart.
        state->mixer.TakeScoreChanged();
        state->mixer.Advance(unscaledDeltaTime);
        return;
    }
    if (state->mixer.TakeScoreChanged()) state->RestartMusic();
    state->Stream();
    state->Limit(unscaledDeltaTime);
}

}  // namespace twinless
