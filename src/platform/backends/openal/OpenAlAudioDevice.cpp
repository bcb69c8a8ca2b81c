// OpenAL audio device: translates the sound seam into OpenAL 1.1 calls; decides nothing.
//
// Features:
//  [x] one effects source: volume, pitch, play a clip once with a volume factor; clips overlap
//      on a fixed pool of voices made at start-up (no source is made per sound); volume and pitch
//      apply to every voice, also to sounds already playing
//  [x] music: stems start together with one alSourcePlayv and loop in sync
//  [x] snapshots blend stem gains over their duration; "musicVol" in dB scales every stem
//  [x] effect clips become 16-bit mono buffers once and are kept while the device lives
//  [x] music stems become buffers of the music's own, and the mixer lets go of their samples
//  [x] no device: silent, one warning
//  [x] OpenAL 1.1 calls only, so the web build compiles the same file
//  [ ] device lost at run time (the game keeps running; sound stays off)
#include "platform/backends/openal/OpenAlAudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "platform/core/Log.h"
#include "platform/media/MusicMixerModel.h"

namespace twinless {

namespace {
constexpr size_t kEffectVoices = 8;
// "musicVol" goes up to +5 dB; OpenAL clamps a source's gain to its AL_MAX_GAIN (1 by default).
constexpr float kMusicMaxGain = 2.0f;

// Emscripten's OpenAL of Debian (3.1.6) passes a source's name where its alSourcePlayv and
// alSourceStopv need the source, and fails; there each source is started or stopped on its own.
// The page's audio clock does not move within one call, so the stems still start together.
void PlaySources(const std::vector<ALuint>& sources) {
#ifdef __EMSCRIPTEN__
    for (ALuint source : sources) alSourcePlay(source);
#else
    alSourcePlayv(ALsizei(sources.size()), sources.data());
#endif
}

void StopSources(const std::vector<ALuint>& sources) {
#ifdef __EMSCRIPTEN__
    for (ALuint source : sources) alSourceStop(source);
#else
    alSourceStopv(ALsizei(sources.size()), sources.data());
#endif
}
}  // namespace

struct OpenAlAudioDevice::State {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;

    struct Voice {
        ALuint source = 0;
        float volumeScale = 1;
        uint64_t startedAt = 0;
    };
    std::array<Voice, kEffectVoices> voices{};
    uint64_t playCount = 0;
    std::unordered_map<const AudioClip*, std::pair<AudioClipPtr, ALuint>> buffers;
    std::vector<ALuint> musicSources;
    std::vector<ALuint> musicBuffers;
    MusicMixerModel mixer;

    class Effects : public ISoundSource {
    public:
        explicit Effects(State& state) : state(state) {}
        void SetVolume(float value) override {
            volume = std::max(0.0f, value);
            state.ApplyEffectGains();
        }
        float Volume() const override { return volume; }
        void SetPitch(float value) override {
            pitch = value;
            state.ApplyEffectPitch();
        }
        float Pitch() const override { return pitch; }
        void PlayOneShot(const AudioClipPtr& clip, float volumeScale) override { state.PlayOneShot(clip, volumeScale); }

        float volume = 1;
        float pitch = 1;

    private:
        State& state;
    } effects{*this};

    bool Live() const { return context != nullptr; }

    static ALuint MakeBuffer(const AudioClip& clip) {
        std::vector<int16_t> pcm(clip.samples.size());
        for (size_t i = 0; i < pcm.size(); ++i)
            pcm[i] = int16_t(std::lround(std::clamp(clip.samples[i], -1.0f, 1.0f) * 32767.0f));
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(), ALsizei(pcm.size() * sizeof(int16_t)), clip.sampleRate);
        return buffer;
    }

    ALuint Buffer(const AudioClipPtr& clip) {
        auto it = buffers.find(clip.get());
        if (it != buffers.end()) return it->second.second;
        const ALuint buffer = MakeBuffer(*clip);
        buffers.emplace(clip.get(), std::make_pair(clip, buffer));
        return buffer;
    }

    void ApplyEffectGains() {
        if (!Live()) return;
        for (Voice& voice : voices) alSourcef(voice.source, AL_GAIN, effects.volume * voice.volumeScale);
    }

    void ApplyEffectPitch() {
        if (!Live()) return;
        // OpenAL takes only positive pitches; a zero or negative request plays as slowly as allowed.
        const float pitch = std::isfinite(effects.pitch) ? std::max(effects.pitch, 0.01f) : 1.0f;
        for (Voice& voice : voices) alSourcef(voice.source, AL_PITCH, pitch);
    }

    void PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
        if (!Live() || !clip || clip->samples.empty() || clip->sampleRate <= 0) return;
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
        alSourcei(chosen->source, AL_BUFFER, ALint(Buffer(clip)));
        chosen->volumeScale = std::max(0.0f, volumeScale);
        chosen->startedAt = ++playCount;
        alSourcef(chosen->source, AL_GAIN, effects.volume * chosen->volumeScale);
        alSourcePlay(chosen->source);
    }

    void StopMusic() {
        if (!musicSources.empty()) {
            StopSources(musicSources);
            alDeleteSources(ALsizei(musicSources.size()), musicSources.data());
            musicSources.clear();
        }
        if (!musicBuffers.empty()) alDeleteBuffers(ALsizei(musicBuffers.size()), musicBuffers.data());
        musicBuffers.clear();
    }

    void RebuildMusic() {
        StopMusic();
        std::vector<ALuint> sources;
        for (const AudioClipPtr& stem : mixer.Stems()) {
            // An empty stem keeps its place (and its gain's index) as a silent source.
            ALuint source = 0;
            alGenSources(1, &source);
            if (stem && !stem->samples.empty() && stem->sampleRate > 0) {
                musicBuffers.push_back(MakeBuffer(*stem));
                alSourcei(source, AL_BUFFER, ALint(musicBuffers.back()));
            }
            alSourcei(source, AL_LOOPING, AL_TRUE);
            alSourcef(source, AL_MAX_GAIN, kMusicMaxGain);
            alSourcef(source, AL_GAIN, 0.0f);
            sources.push_back(source);
        }
        musicSources = sources;
        if (!musicSources.empty()) PlaySources(musicSources);
        // The buffers hold the music now; the samples need not stay in memory twice.
        mixer.ReleaseStems();
    }

    void ApplyMusicGains() {
        const std::vector<float> gains = mixer.EffectiveGains();
        for (size_t i = 0; i < musicSources.size() && i < gains.size(); ++i)
            alSourcef(musicSources[i], AL_GAIN, std::min(gains[i], kMusicMaxGain));
    }

    ~State() {
        if (!Live()) return;
        for (Voice& voice : voices) {
            alSourceStop(voice.source);
            alDeleteSources(1, &voice.source);
        }
        StopMusic();
        for (auto& entry : buffers) alDeleteBuffers(1, &entry.second.second);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(device);
    }
};

std::unique_ptr<OpenAlAudioDevice> OpenAlAudioDevice::Open() {
    auto state = std::make_unique<State>();
    state->device = alcOpenDevice(nullptr);
    if (state->device) {
        // A few sources are all the game plays at once; asking for few keeps the mixer small.
        const ALCint attributes[] = {ALC_MONO_SOURCES, 24, ALC_STEREO_SOURCES, 2, 0};
        state->context = alcCreateContext(state->device, attributes);
        if (!state->context || !alcMakeContextCurrent(state->context)) {
            if (state->context) alcDestroyContext(state->context);
            state->context = nullptr;
            alcCloseDevice(state->device);
            state->device = nullptr;
        }
    }
    if (!state->Live()) {
        Log::Warning("No audio device; the game runs silent");
    } else {
        for (State::Voice& voice : state->voices) {
            alGenSources(1, &voice.source);
            alSourcef(voice.source, AL_GAIN, 1.0f);
        }
    }
    return std::unique_ptr<OpenAlAudioDevice>(new OpenAlAudioDevice(std::move(state)));
}

OpenAlAudioDevice::OpenAlAudioDevice(std::unique_ptr<State> state) : state(std::move(state)) {}
OpenAlAudioDevice::~OpenAlAudioDevice() = default;

ISoundSource& OpenAlAudioDevice::Effects() { return state->effects; }
IMusicMixer& OpenAlAudioDevice::Music() { return state->mixer; }
bool OpenAlAudioDevice::Silent() const { return !state->Live(); }

void OpenAlAudioDevice::HoldOutput(bool held) {
    if (!state->Live() || !alcIsExtensionPresent(state->device, "ALC_SOFT_pause_device")) return;
    using PauseFunction = void (*)(ALCdevice*);
    auto pause = reinterpret_cast<PauseFunction>(
        alcGetProcAddress(state->device, held ? "alcDevicePauseSOFT" : "alcDeviceResumeSOFT"));
    if (pause) pause(state->device);
}

bool OpenAlAudioDevice::Busy() const { return state->mixer.Busy(); }

void OpenAlAudioDevice::Update(float unscaledDeltaTime) {
    state->mixer.Advance(unscaledDeltaTime);
    if (!state->Live()) {
        if (state->mixer.TakeStemsChanged()) state->mixer.ReleaseStems();  // nothing will play them
        return;
    }
    if (state->mixer.TakeStemsChanged()) state->RebuildMusic();
    state->ApplyMusicGains();
}

}  // namespace twinless
