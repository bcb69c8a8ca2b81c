/*
 * Holds the renderer and audio device in use as plain pointers that are never null. They start at
 * silent implementations owned here, so callers can draw and play without checking, and setting a
 * device only redirects the pointer.
 */
#include "platform/media/MediaDevices.h"

#include <string>

#include "platform/core/Engine.h"

namespace twinless {

namespace {
class SilentRenderer final : public IRenderer {
  public:
    void BeginFrame(int, int, Color) override {}
    void DrawSprite(const Sprite*, const Rect&, Color, const Material*) override {}
    void DrawText(std::string_view, const Rect&, const TextStyle&) override {}
    void PushClip(const Rect&) override {}
    void PopClip() override {}
    void EndFrame() override {}
    TextureId CreateTexture(int, int, const uint8_t*, TextureFilter) override { return 0; }
    void DestroyTexture(TextureId) override {}
    // Estimates half the size per byte on a single line: "abcd" at size 10 measures 20 by 10.
    // Bytes are counted, not characters, so a two-byte UTF-8 letter is twice as wide.
    Vec2 MeasureText(std::string_view utf8, float size, float) override {
        return {float(utf8.size()) * size * 0.5f, size};
    }
};

class SilentSource final : public ISoundSource {
  public:
    void SetVolume(float value) override { volume = value; }
    float Volume() const override { return volume; }
    void SetPitch(float value) override { pitch = value; }
    float Pitch() const override { return pitch; }
    void PlayOneShot(const AudioClipPtr&, float) override {}

  private:
    float volume = 1, pitch = 1;
};

class SilentMixer final : public IMusicMixer {
  public:
    void SetScore(MusicScorePtr) override {}
    // The snapshot's name changes at once, whatever the transition time.
    void TransitionTo(const MixerSnapshot& snapshot, float) override { current = snapshot.name; }
    const std::string& CurrentSnapshot() const override { return current; }
    // One value stands for all parameters: what is set under one name is read back under any
    // other.
    void SetFloat(const std::string&, float value) override { volume = value; }
    float GetFloat(const std::string&) const override { return volume; }
    void SetDucking(float) override {}

  private:
    std::string current;
    float volume = 0;
};

class SilentAudio final : public IAudioDevice {
  public:
    ISoundSource& Effects() override { return source; }
    IMusicMixer& Music() override { return mixer; }
    void Update(float) override {}

  private:
    SilentSource source;
    SilentMixer mixer;
};
}  // namespace

MediaDevices::MediaDevices()
    : silentRenderer(std::make_unique<SilentRenderer>()),
      silentAudio(std::make_unique<SilentAudio>()),
      renderer(silentRenderer.get()),
      audio(silentAudio.get()) {}

MediaDevices::~MediaDevices() = default;

// The device is not owned, so it must outlive its use here; pass null before destroying it, or
// Renderer() returns a dangling reference. SetAudio follows the same rule.
void MediaDevices::SetRenderer(IRenderer* value) {
    renderer = value ? value : silentRenderer.get();
}

void MediaDevices::SetAudio(IAudioDevice* value) {
    audio = value ? value : silentAudio.get();
}

MediaDevices& Devices(Engine& engine) {
    return engine.GetServices().Get<MediaDevices>();
}

}  // namespace twinless
