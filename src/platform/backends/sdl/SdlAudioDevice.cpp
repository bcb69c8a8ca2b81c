// SDL audio device: the game mixes its own voices and music (SoundMixer); SDL's output only
// carries the mix to the speakers.
//
// Features:
//  [x] eight effect voices and the music's stream mixed by the game, resampled to the output's
//      rate: what the output holds is its own buffers and the clips the game already keeps
//  [x] opened when something is first to be heard (an effect, or music above silence); a game
//      played with both volumes at zero never opens it
//  [x] no output (no driver, no device): silent, one warning; the music still keeps time
//  [x] a wave file in place of the sound card (TWINLESS_AUDIO_WAVE), paced by the clock
//  [ ] device lost at run time (the game keeps running; sound stays off)
#include "platform/backends/sdl/SdlAudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Log.h"
#include "platform/media/SoundMixer.h"

namespace twinless {

namespace {
constexpr int kRate = 48000;
// 512 frames at 48 kHz: a block every 10.7 ms, so a sound starts within a frame of its cue.
constexpr int kBlockFrames = 512;

class Output {
  public:
    virtual ~Output() = default;
};

// SDL's output, pulling blocks from the mixer on SDL's audio thread.
class SdlOutput final : public Output {
  public:
    static std::unique_ptr<SdlOutput> Open(SoundMixer& mixer, std::string* error) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            *error = SDL_GetError();
            return nullptr;
        }
        SDL_AudioSpec wanted{};
        wanted.freq = kRate;
        wanted.format = AUDIO_F32SYS;
        wanted.channels = 2;
        wanted.samples = kBlockFrames;
        wanted.callback = &SdlOutput::Fill;
        wanted.userdata = &mixer;
        SDL_AudioSpec got{};
        // The mixer follows the output's rate, so nothing is resampled twice.
        const SDL_AudioDeviceID id =
            SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
        if (id == 0) {
            *error = SDL_GetError();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return nullptr;
        }
        mixer.SetOutputRate(got.freq);
        SDL_PauseAudioDevice(id, 0);
        return std::unique_ptr<SdlOutput>(new SdlOutput(id));
    }
    ~SdlOutput() override {
        SDL_CloseAudioDevice(id);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

  private:
    explicit SdlOutput(SDL_AudioDeviceID id) : id(id) {}
    static void Fill(void* mixer, Uint8* stream, int bytes) {
        static_cast<SoundMixer*>(mixer)->Render(reinterpret_cast<float*>(stream),
                                                size_t(bytes) / (2 * sizeof(float)));
    }
    SDL_AudioDeviceID id;
};

// A wave file written as a sound card would take the mix: a block whenever the clock says one
// is due, so the recording keeps time with the game.
class WaveFileOutput final : public Output {
  public:
    static std::unique_ptr<WaveFileOutput> Open(SoundMixer& mixer, const std::string& path,
                                                std::string* error) {
        std::FILE* file = std::fopen(path.c_str(), "wb");
        if (!file) {
            *error = "cannot write " + path;
            return nullptr;
        }
        mixer.SetOutputRate(kRate);
        return std::unique_ptr<WaveFileOutput>(new WaveFileOutput(mixer, file));
    }
    ~WaveFileOutput() override {
        stop = true;
        writer.join();
        WriteHeader();
        std::fclose(file);
    }

  private:
    WaveFileOutput(SoundMixer& mixer, std::FILE* file) : mixer(mixer), file(file) {
        WriteHeader();
        writer = std::thread([this] { Run(); });
    }

    void Run() {
        std::vector<float> block(size_t(kBlockFrames) * 2);
        const auto start = std::chrono::steady_clock::now();
        uint64_t done = 0;
        while (!stop) {
            const double elapsed =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            const uint64_t due = uint64_t(elapsed * kRate);
            while (done + kBlockFrames <= due) {
                mixer.Render(block.data(), kBlockFrames);
                std::fwrite(block.data(), sizeof(float), block.size(), file);
                done += kBlockFrames;
                frames = done;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    void Put32(uint32_t value) {
        const uint8_t bytes[4] = {uint8_t(value), uint8_t(value >> 8), uint8_t(value >> 16),
                                  uint8_t(value >> 24)};
        std::fwrite(bytes, 1, 4, file);
    }
    void Put16(uint16_t value) {
        const uint8_t bytes[2] = {uint8_t(value), uint8_t(value >> 8)};
        std::fwrite(bytes, 1, 2, file);
    }
    // 32-bit float, stereo; the sizes are those written so far (the end rewrites them).
    void WriteHeader() {
        const uint32_t data = uint32_t(std::min<uint64_t>(frames * 8, 0xFFFFFF00u));
        std::fseek(file, 0, SEEK_SET);
        std::fwrite("RIFF", 1, 4, file);
        Put32(36 + data);
        std::fwrite("WAVEfmt ", 1, 8, file);
        Put32(16);
        Put16(3);
        Put16(2);
        Put32(kRate);
        Put32(kRate * 8);
        Put16(8);
        Put16(32);
        std::fwrite("data", 1, 4, file);
        Put32(data);
        std::fseek(file, 0, SEEK_END);
    }

    SoundMixer& mixer;
    std::FILE* file;
    std::atomic<bool> stop{false};
    std::atomic<uint64_t> frames{0};
    std::thread writer;
};
}  // namespace

struct SdlAudioDevice::State {
    // Declared after the mixer it pulls from, the output closes first.
    SoundMixer mixer{kRate};
    std::unique_ptr<Output> output;
    bool tried = false;  // opened, or failed to: an output is tried once

    class Effects : public ISoundSource {
      public:
        explicit Effects(State& state) : state(state) {}
        void SetVolume(float value) override { state.mixer.Effects().SetVolume(value); }
        float Volume() const override { return state.mixer.Effects().Volume(); }
        void SetPitch(float value) override { state.mixer.Effects().SetPitch(value); }
        float Pitch() const override { return state.mixer.Effects().Pitch(); }
        void PlayOneShot(const AudioClipPtr& clip, float volumeScale) override {
            // A sound that cannot be heard does not open the output.
            if (!state.output && !(Volume() * volumeScale > 0)) return;
            if (state.EnsureOpen()) state.mixer.Effects().PlayOneShot(clip, volumeScale);
        }

      private:
        State& state;
    } effects{*this};

    bool EnsureOpen() {
        if (!tried) Open();
        return output != nullptr;
    }
    void Open() {
        tried = true;
        std::string error;
        const char* wave = std::getenv(kWaveFileVariable);
        if (wave && *wave) {
            output = WaveFileOutput::Open(mixer, wave, &error);
        } else {
            output = SdlOutput::Open(mixer, &error);
        }
        if (!output) Log::Warning("No audio device (" + error + "); the game runs silent");
    }
};

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open() {
    return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice(std::make_unique<State>()));
}

SdlAudioDevice::SdlAudioDevice(std::unique_ptr<State> state) : state(std::move(state)) {}
SdlAudioDevice::~SdlAudioDevice() = default;

ISoundSource& SdlAudioDevice::Effects() {
    return state->effects;
}
IMusicMixer& SdlAudioDevice::Music() {
    return state->mixer.Music();
}
bool SdlAudioDevice::Opened() const {
    return state->output != nullptr;
}
bool SdlAudioDevice::Silent() const {
    return state->tried && !state->output;
}

bool SdlAudioDevice::Busy() const {
    return state->mixer.Music().Busy();
}

// The music's queue holds about a quarter of a second: topped up while it still holds its
// reserve, it never runs dry while the rest of the game sleeps.
double SdlAudioDevice::NextServiceIn() const {
    return state->output && state->mixer.Music().Playing()
               ? state->mixer.NextTopUpIn()
               : std::numeric_limits<double>::infinity();
}

void SdlAudioDevice::Update(float unscaledDeltaTime) {
    MusicMixerModel& music = state->mixer.Music();
    if (!state->output && music.Heard()) state->EnsureOpen();
    if (!state->output) {
        // Nothing is heard, but the music keeps time; a score not streamed needs no restart.
        music.TakeScoreChanged();
        music.Advance(unscaledDeltaTime);
        return;
    }
    state->mixer.Update(unscaledDeltaTime);
}

}  // namespace twinless
