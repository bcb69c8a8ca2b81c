// Plays a clip through the desktop's real audio device and checks what came out. Run with its
// wave file in place of the sound card (TWINLESS_AUDIO_WAVE=FILE): a 440 Hz clip played at pitch 2
// must be written at 880 Hz.
//   audio_check WAVE_FILE          plays a clip at pitch 2 and analyses it
//   audio_check --music WAVE_FILE  plays a score's stems through snapshots and "musicVol"
//   audio_check --silent           expects no device (SDL_AUDIODRIVER names none there is):
//                                  silent, one warning, every call accepted
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "PixelChecks.h"
#include "content/MusicLoop.h"
#include "platform/backends/sdl/SdlAudioDevice.h"
#include "platform/core/Log.h"

using namespace twinless;
using namespace twinless::e2e;

namespace {

AudioClipPtr Sine(float frequency, float seconds) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = "sine";
    clip->sampleRate = 44100;
    clip->samples.resize(size_t(seconds * 44100));
    for (size_t i = 0; i < clip->samples.size(); ++i)
        clip->samples[i] =
            AudioClip::Sample(0.5f * std::sin(6.2831853f * frequency * float(i) / 44100.0f));
    return clip;
}

struct Wave {
    int sampleRate = 0;
    int channels = 0;
    std::vector<float> mono;  // the first channel
};

uint32_t Read32(const std::vector<uint8_t>& b, size_t at) {
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 |
           uint32_t(b[at + 3]) << 24;
}
uint16_t Read16(const std::vector<uint8_t>& b, size_t at) {
    return uint16_t(b[at] | b[at + 1] << 8);
}

bool ReadWave(const std::string& path, Wave& wave, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                               std::istreambuf_iterator<char>());
    if (bytes.size() < 44 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(&bytes[8], "WAVE", 4) != 0) {
        error = std::string("not a RIFF/WAVE file (") + std::to_string(bytes.size()) + " bytes)";
        return false;
    }
    int format = 0, bits = 0;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id(reinterpret_cast<const char*>(&bytes[at]), 4);
        size_t size = Read32(bytes, at + 4);
        const size_t body = at + 8;
        if (id == "fmt ") {
            format = Read16(bytes, body);
            wave.channels = Read16(bytes, body + 2);
            wave.sampleRate = int(Read32(bytes, body + 4));
            bits = Read16(bytes, body + 14);
            if (format == 0xFFFE)
                format = Read16(bytes, body + 24);  // the extensible form's sub-format
        } else if (id == "data") {
            if (size > bytes.size() - body)
                size = bytes.size() - body;  // a writer killed before closing
            const size_t frame = size_t(wave.channels) * size_t(bits / 8);
            if (frame == 0) break;
            for (size_t i = body; i + frame <= body + size; i += frame) {
                if (format == 3 && bits == 32) {
                    float value;
                    std::memcpy(&value, &bytes[i], 4);
                    wave.mono.push_back(value);
                } else if (format == 1 && bits == 16) {
                    wave.mono.push_back(float(int16_t(Read16(bytes, i))) / 32768.0f);
                } else if (format == 1 && bits == 8) {
                    wave.mono.push_back((float(bytes[i]) - 128.0f) / 128.0f);
                } else {
                    error = std::string("unsupported sample format ") + std::to_string(format) +
                            std::string("/") + std::to_string(bits);
                    return false;
                }
            }
            return true;
        }
        at = body + size + (size & 1);
    }
    error = "no data chunk";
    return false;
}

// Frequency from upward zero crossings between two times, and the loudest sample there.
double FrequencyBetween(const Wave& wave, double from, double to, float& peak) {
    const size_t begin = size_t(from * wave.sampleRate),
                 end = std::min(wave.mono.size(), size_t(to * wave.sampleRate));
    int crossings = 0;
    size_t first = 0, last = 0;
    peak = 0;
    for (size_t i = begin + 1; i < end; ++i) {
        peak = std::max(peak, std::fabs(wave.mono[i]));
        if (wave.mono[i - 1] < 0 && wave.mono[i] >= 0) {
            if (crossings++ == 0) first = i;
            last = i;
        }
    }
    return crossings < 2 ? 0 : double(crossings - 1) * wave.sampleRate / double(last - first);
}

// Frequency from upward zero crossings over the part of the signal that is clearly audible.
double DominantFrequency(const Wave& wave, double& audibleSeconds) {
    size_t first = wave.mono.size(), last = 0;
    for (size_t i = 0; i < wave.mono.size(); ++i)
        if (std::fabs(wave.mono[i]) > 0.05f) {
            first = std::min(first, i);
            last = i;
        }
    audibleSeconds = first < last ? double(last - first) / wave.sampleRate : 0;
    if (first >= last) return 0;
    int crossings = 0;
    size_t firstCrossing = 0, lastCrossing = 0;
    for (size_t i = first + 1; i <= last; ++i) {
        if (wave.mono[i - 1] < 0 && wave.mono[i] >= 0) {
            if (crossings == 0) firstCrossing = i;
            lastCrossing = i;
            ++crossings;
        }
    }
    if (crossings < 2) return 0;
    return double(crossings - 1) * wave.sampleRate / double(lastCrossing - firstCrossing);
}

void Wait(IAudioDevice& device, int milliseconds) {
    for (int waited = 0; waited < milliseconds; waited += 10) {
        device.Update(0.01f);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// A score of two stems, 440 Hz and 660 Hz, in bars of half a second: the snapshot picks which
// one sounds, they keep sounding bar after bar and past the loop's end, and "musicVol" at -80 dB
// silences them.
class TwoTones final : public IMusicScore {
  public:
    int SampleRate() const override { return 24000; }
    int StemCount() const override { return 2; }
    int Bars() const override { return 2; }
    int BeatsPerBar() const override { return 4; }
    size_t BarFrames() const override { return 12000; }
    size_t TailFrames() const override { return 0; }
    float StemPan(int) const override { return 0; }
    void RenderBar(int stem, int, float* out) const override {
        const double frequency = stem == 0 ? 440 : 660;
        // Whole periods fit a bar (220 and 330 of them), so bars join without a seam.
        for (size_t i = 0; i < BarFrames(); ++i)
            out[i] += 0.5f * float(std::sin(6.283185307 * frequency * double(i) / 24000.0));
    }
};

void Music(Tally& tally, const std::string& path) {
    {
        auto device = SdlAudioDevice::Open();
        device->Music().SetScore(std::make_shared<TwoTones>());
        device->Music().TransitionTo({"low", {1, 0}}, 0);
        device->Music().SetFloat("musicVol", -80);
        device->Update(0.016f);
        tally.Check(!device->Opened(), "music: silent music does not open the output");
        device->Music().SetFloat("musicVol", 0);  // fades in over 1.5 s
        device->Update(0.016f);
        tally.Check(device->Opened(), "music: the output opens for music above silence");
        Wait(*device, 2500);  // 0 - 2.5 s: the low stem, looping past its one second
        device->Music().TransitionTo({"high", {0, 1}}, 0);
        Wait(*device, 1000);  // 2.5 - 3.5 s: the high stem
        device->Music().SetFloat("musicVol", -80);
        Wait(*device, 1500);  // 3.5 - 5 s: fading out, then silence
    }
    Wave wave;
    std::string error;
    if (!ReadWave(path, wave, error))
        return tally.Check(false, "music: wave file readable " + error);
    // The stream runs about half a second behind the calls; the windows leave room for that.
    struct Window {
        double from, to, frequency;
        std::string what;
    };
    for (const Window& w :
         std::vector<Window>{{1.9, 2.6, 440, "the first snapshot's stem, past the loop's end"},
                             {3.3, 3.8, 660, "the second snapshot's stem"}}) {
        float peak = 0;
        const double frequency = FrequencyBetween(wave, w.from, w.to, peak);
        tally.Check(std::fabs(frequency - w.frequency) < w.frequency * 0.01 && peak > 0.2f,
                    "music: " + w.what + std::string(" (") + std::to_string(int(frequency)) +
                        std::string(" Hz, peak ") + std::to_string(peak) + ")");
    }
    float quiet = 0;
    FrequencyBetween(wave, 4.6, std::min(4.9, double(wave.mono.size()) / wave.sampleRate), quiet);
    tally.Check(quiet < 0.001f, std::string("music: musicVol -80 dB is silence (peak ") +
                                    std::to_string(quiet) + ")");
}

int Silent(Tally& tally) {
    LogCapture log;
    auto device = SdlAudioDevice::Open();
    device->Effects().SetVolume(0.4f);
    device->Effects().SetPitch(1.5f);
    device->Effects().PlayOneShot(Sine(440, 0.1f), 1.0f);
    tally.Check(device->Silent(), "no device: the device runs silent");
    device->Music().SetScore(MakeMusicScore());
    device->Music().TransitionTo(MusicMixes()[0].fullTrack, 0);
    device->Music().SetFloat("musicVol", -12);
    device->Update(0.016f);
    tally.Check(device->Effects().Volume() == 0.4f && device->Effects().Pitch() == 1.5f,
                "no device: volume and pitch are still remembered");
    tally.Check(device->Music().CurrentSnapshot() == "seashell" &&
                    device->Music().GetFloat("musicVol") == -12,
                "no device: snapshot and musicVol are still remembered");
    // Once the fade-in is over a silent device has no more work: frames may stop.
    device->Update(2.0f);
    tally.Check(!device->Busy(), "no device: idle once the music's fade-in is over");
    tally.Check(log.Count(LogLevel::warning) == 1,
                std::string("no device: exactly one warning (") +
                    std::to_string(log.Count(LogLevel::warning)) + ")");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr,
                     "usage: audio_check WAVE_FILE | audio_check --music WAVE_FILE | audio_check "
                     "--silent\n");
        return 2;
    }
    Tally tally;
    if (std::string(argv[1]) == "--silent") {
        Silent(tally);
    } else if (argc == 3 && std::string(argv[1]) == "--music") {
        Music(tally, argv[2]);
    } else {
        {
            auto device = SdlAudioDevice::Open();
            device->Effects().SetVolume(0.0f);
            device->Effects().PlayOneShot(Sine(440, 1.0f), 1.0f);
            tally.Check(!device->Opened(), "a sound at volume 0 does not open the output");
            device->Effects().SetVolume(1.0f);
            device->Effects().SetPitch(2.0f);
            // The first cue opens the output: how long that holds the sound back.
            const auto cue = std::chrono::steady_clock::now();
            const AudioClipPtr clip = Sine(440, 1.0f);
            device->Effects().PlayOneShot(clip, 1.0f);
            std::printf(
                "first cue: the output opened and the sound started in %.2f ms\n",
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - cue)
                    .count());
            tally.Check(device->Opened(), "the output opens for the first sound");
            // At pitch 2 the one-second clip lasts half a second.
            for (int i = 0; i < 50; ++i) {
                device->Update(0.02f);
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        }  // closing the device finishes the wave file
        Wave wave;
        std::string error;
        const bool read = ReadWave(argv[1], wave, error);
        tally.Check(read, std::string("wave file readable ") + error);
        if (read) {
            double audible = 0;
            const double frequency = DominantFrequency(wave, audible);
            std::printf("wave: %d Hz, %d channel(s), %.2f s audible at %.1f Hz\n", wave.sampleRate,
                        wave.channels, audible, frequency);
            tally.Check(std::fabs(frequency - 880.0) < 880.0 * 0.01,
                        "pitch 2 plays a 440 Hz clip at 880 Hz");
            tally.Check(std::fabs(audible - 0.5) < 0.06,
                        "pitch 2 plays a one-second clip in half a second");
        }
    }
    std::printf("audio: %d passed, %d failed\n", tally.passed, tally.failed);
    return tally.failed == 0 ? 0 : 1;
}
