// CPU cost of one frame of 300 sprites and 30 text labels, from the first DrawSprite to the
// last GL call (the rasteriser's own time is the driver's), and of synthesising the game's
// sounds at start-up (or reading them back from the cache), of reading the sprite atlas, of
// outlining a large glyph and of bleeding a sprite's gutters, and of the music at an output's rate.
//   BM_FrameBatching: our side only, the GPU device discards what it is given.
//   BM_FrameGles:     the same frame through OpenGL ES 2 in a real window (needs a display,
//                     e.g. Xvfb with SDL_VIDEO_X11_FORCE_EGL=1); skipped without one.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/MusicLoop.h"
#include "content/SoundCache.h"
#include "content/SoundEffects.h"
#include "platform/io/InstalledAssets.h"
#include "platform/media/BatchRenderer.h"
#include "platform/media/Bitmap.h"
#include "platform/media/Font.h"
#include "platform/media/GlyphAtlas.h"
#include "platform/media/MusicMixerModel.h"
#include "platform/media/SoundMixer.h"
#include "platform/media/SpriteAtlas.h"
#ifdef TWINLESS_BENCH_GLES
#include "platform/backends/gles/GlesGpuDevice.h"
#include "platform/backends/sdl/SdlWindow.h"
#endif

using namespace twinless;

namespace {

const char* kFont = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf";

class DiscardingGpu : public IGpuDevice {
  public:
    TextureId CreateTexture(int, int, const uint8_t*, TextureFilter) override { return next++; }
    TextureId CreateAlphaTexture(int, int, const uint8_t*, TextureFilter) override {
        return next++;
    }
    void UpdateTexture(TextureId, int, int, int, int, const uint8_t*) override {}
    void DestroyTexture(TextureId) override {}
    void Draw(const FrameData& frame) override { benchmark::DoNotOptimize(frame.vertices->data()); }
    Bitmap ReadPixels(int, int) override { return {}; }

  private:
    TextureId next = 1;
};

std::string ScoreText(int score) {
    std::string text = "Score: ";
    text += std::to_string(score);
    return text;
}

// A board-like frame: two panels, pieces with shadows (some locked) in a clipped scroll view,
// and labels of scores and names, a third of them styled with an outline.
struct Scene {
    std::vector<Sprite> sprites;
    MaterialPtr shadow = std::make_shared<Material>(MaterialKind::Shadow);
    MaterialPtr locked = std::make_shared<Material>(MaterialKind::Locked);
    std::vector<std::string> labels;
    Sprite panel;

    explicit Scene(IRenderer& renderer) {
        std::vector<uint8_t> pixels(256 * 256 * 4, 255);
        const TextureId pages[] = {
            renderer.CreateTexture(256, 256, pixels.data(), TextureFilter::Linear),
            renderer.CreateTexture(256, 256, pixels.data(), TextureFilter::Linear)};
        // A set's pieces share an atlas page; the panels sit on another.
        for (int i = 0; i < 16; ++i)
            sprites.push_back({std::string("s") + std::to_string(i),
                               pages[0],
                               {float(i % 4) * 0.25f, float(i / 4) * 0.25f, 0.25f, 0.25f},
                               {64, 64}});
        panel = {"panel", pages[1], {0, 0, 0.5f, 0.5f}, {128, 128}};
        shadow->SetColor("_ShadowColor", {0.1f, 0.1f, 0.2f, 0.5f});
        for (int i = 0; i < 30; ++i)
            labels.push_back(i % 3 ? ScoreText(i * 7) : std::string("Gem collection"));
    }

    void Draw(IRenderer& renderer) {
        renderer.BeginFrame(540, 960, {0.1f, 0.1f, 0.2f, 1});
        renderer.DrawSprite(&panel, {0, 0, 540, 960}, {}, nullptr);
        renderer.DrawSprite(&panel, {20, 100, 500, 700}, {0.9f, 0.9f, 1, 1}, nullptr);
        int drawn = 2;
        renderer.PushClip({20, 100, 500, 700});
        for (int i = 0; drawn < 300; ++i) {
            const Rect rect{float(20 + (i % 10) * 50), float(100 + (i / 10) * 50), 48, 48};
            const Sprite& sprite = sprites[size_t(i % 16)];
            renderer.DrawSprite(&sprite, {rect.x + 3, rect.y + 3, rect.width, rect.height}, {},
                                shadow.get());
            renderer.DrawSprite(&sprite, rect, {1, 0.9f, 0.8f, 1},
                                i % 7 == 0 ? locked.get() : nullptr);
            drawn += 2;
        }
        renderer.PopClip();
        TextStyle plain;
        plain.size = 28;
        TextStyle styled = plain;
        styled.size = 40;
        styled.outline = Color{0, 0, 0, 1};
        for (size_t i = 0; i < labels.size(); ++i)
            renderer.DrawText(labels[i], {20, float(20 + i * 30), 500, 40}, i % 3 ? plain : styled);
        renderer.EndFrame();
    }
};

void BM_FrameBatching(benchmark::State& state) {
    DiscardingGpu gpu;
    BatchRenderer renderer(gpu, Font::Load(kFont));
    Scene scene(renderer);
    for (auto _ : state) scene.Draw(renderer);
    state.counters["quads"] = double(renderer.LastFrameStats().quads);
    state.counters["batches"] = double(renderer.LastFrameStats().batches);
}
BENCHMARK(BM_FrameBatching)->Unit(benchmark::kMicrosecond);

// The worst case for text: every label's text changes every frame (timers, counting scores), so
// every layout is made anew.
void BM_FrameBatchingChangingLabels(benchmark::State& state) {
    DiscardingGpu gpu;
    BatchRenderer renderer(gpu, Font::Load(kFont));
    Scene scene(renderer);
    int frame = 0;
    for (auto _ : state) {
        for (size_t i = 0; i < scene.labels.size(); ++i)
            scene.labels[i] = ScoreText(frame * 31 + int(i));
        scene.Draw(renderer);
        ++frame;
    }
}
BENCHMARK(BM_FrameBatchingChangingLabels)->Unit(benchmark::kMicrosecond);

#ifdef TWINLESS_BENCH_GLES
void BM_FrameGles(benchmark::State& state) {
    WindowOptions options;
    options.vsync = false;  // measure our calls, not the wait for the display
    std::string error;
    auto window = SdlWindow::Open(options, &error);
    if (!window) {
        state.SkipWithError(("no window: " + error).c_str());
        return;
    }
    auto gpu = GlesGpuDevice::Create(&error);
    if (!gpu) {
        state.SkipWithError(error.c_str());
        return;
    }
    BatchRenderer renderer(*gpu, Font::Load(kFont));
    Scene scene(renderer);
    for (auto _ : state) {
        scene.Draw(renderer);
        state.PauseTiming();
        window->Present();  // the swap waits for the rasteriser: the driver's time, not ours
        state.ResumeTiming();
    }
    state.counters["quads"] = double(renderer.LastFrameStats().quads);
}
BENCHMARK(BM_FrameGles)->Unit(benchmark::kMicrosecond);
#endif

// Work the page does before its first frame: outlining a title-sized glyph (the main menu's
// texts at a phone's pixel ratio).
void BM_OutlineGlyph(benchmark::State& state) {
    std::string error;
    std::unique_ptr<Font> font = Font::Load(kFont, &error);
    if (!font) {
        state.SkipWithError(error.c_str());
        return;
    }
    const int size = int(state.range(0));
    const GlyphBitmap glyph = font->Rasterise(U'W', size);
    for (auto _ : state)
        benchmark::DoNotOptimize(DilateCoverage(glyph, BatchRenderer::OutlineRadius(float(size))));
}
BENCHMARK(BM_OutlineGlyph)->Arg(48)->Arg(160)->Unit(benchmark::kMicrosecond);

// Bleeding the gutters of one round sprite of 128 pixels, as the page does for each sprite of
// its atlas on a first visit.
void BM_BleedSpriteGutters(benchmark::State& state) {
    const int gutter = SpriteAtlas::kGutter, side = 128 + 2 * gutter;
    Bitmap sprite = Bitmap::Blank(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            if ((x - side / 2) * (x - side / 2) + (y - side / 2) * (y - side / 2) < 60 * 60) {
                uint8_t* p = sprite.Pixel(x, y);
                p[0] = 220, p[1] = uint8_t(x), p[2] = uint8_t(y), p[3] = 255;
            }
    for (auto _ : state) {
        Bitmap part = sprite;
        BleedColours(part, gutter + 1);
        benchmark::DoNotOptimize(part.rgba.data());
    }
}
BENCHMARK(BM_BleedSpriteGutters)->Unit(benchmark::kMicrosecond);

void BM_SynthesiseSoundEffects(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(SynthesiseSoundEffects());
}
BENCHMARK(BM_SynthesiseSoundEffects)->Unit(benchmark::kMillisecond);

// What a second start pays instead: the effects read back from the cache.
void BM_ReadCachedSoundEffects(benchmark::State& state) {
    const std::filesystem::path directory =
        std::filesystem::temp_directory_path() / "twinless-bench-sound-cache";
    MakeSoundsWithCache(SoundEffectRecipes(), directory);
    for (auto _ : state) {
        CachedSounds sounds = MakeSoundsWithCache(SoundEffectRecipes(), directory);
        if (!sounds.read) state.SkipWithError("the cache was not read");
        benchmark::DoNotOptimize(sounds);
    }
    std::filesystem::remove_all(directory);
}
BENCHMARK(BM_ReadCachedSoundEffects)->Unit(benchmark::kMillisecond);

// Reading and decoding the build's sprite atlas, as the desktop does while its window opens.
void BM_ReadAtlas(benchmark::State& state) {
    std::string error;
    for (auto _ : state) {
        auto files = SpriteAtlas::Read(DefaultAssetsDirectory() + "/atlas", &error);
        if (!files) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(files);
    }
}
BENCHMARK(BM_ReadAtlas)->Unit(benchmark::kMillisecond);

// One bar of one stem: the most the music makes in a frame (the arpeggio's bells are the dearest).
void BM_MusicBar(benchmark::State& state) {
    const MusicScorePtr score = MakeMusicScore();
    std::vector<float> bar(score->BarFrames() + score->TailFrames());
    const int stem = int(state.range(0));
    for (auto _ : state) {
        score->RenderBar(stem, 9, bar.data());
        benchmark::DoNotOptimize(bar.data());
    }
}
BENCHMARK(BM_MusicBar)->DenseRange(0, MusicStemCount() - 1)->Unit(benchmark::kMillisecond);

// A whole loop of the music as the game plays it: one set's stems mixed to stereo.
void BM_MusicLoopMix(benchmark::State& state) {
    const std::vector<SetMusicMix> mixes = MusicMixes();
    std::vector<float> out(2 * 2048);
    for (auto _ : state) {
        MusicMixerModel mixer;
        mixer.SetScore(MakeMusicScore());
        mixer.TransitionTo(mixes[5].fullTrack, 0);
        mixer.SetFloat("musicVol", 0);
        const size_t frames = size_t(kMusicBars) * mixer.Score()->BarFrames();
        for (size_t done = 0; done < frames; done += 2048) mixer.Render(out.data(), 2048);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_MusicLoopMix)->Unit(benchmark::kMillisecond);

// A second of the music at an output's rate as a sound card takes it, in blocks of 512 frames:
// the game thread's mixing and the output thread's resampling together.
void BM_MusicAtOutputRate(benchmark::State& state) {
    const int rate = int(state.range(0));
    SoundMixer mixer(rate);
    mixer.Music().SetScore(MakeMusicScore());
    mixer.Music().TransitionTo(MusicMixes()[5].fullTrack, 0);
    mixer.Music().SetFloat("musicVol", 0);
    std::vector<float> out(2 * 512);
    for (auto _ : state) {
        for (int done = 0; done < rate; done += 512) {
            mixer.Update(512.0f / float(rate));
            mixer.Render(out.data(), 512);
        }
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_MusicAtOutputRate)->Arg(48000)->Arg(44100)->Unit(benchmark::kMillisecond);

}  // namespace
