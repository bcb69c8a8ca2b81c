#include "scenes/GameSceneContent.h"

#include <algorithm>
#include <cmath>

#include "content/BuiltInAudio.h"
#include "platform/core/Engine.h"
#include "platform/media/MediaDevices.h"
#include "presentation/DisplayContent.h"
#include "presentation/GameEffect.h"
#include "presentation/SoftDot.h"
#include "presentation/SpriteCatalog.h"
#include "sets/SetRegistry.h"
#include "theme/Contrast.h"
#include "theme/GradientMaker.h"

namespace twinless {

namespace {

// The colour at full strength: saturation raised to at least `saturation` and the value to at
// least `value`, the hue kept. The palettes' accents are pastels; sparks in them look dull.
Color Vivid(Color c, float saturation, float value) {
    const float high = std::max({c.r, c.g, c.b}), low = std::min({c.r, c.g, c.b});
    if (high <= 0) return c;
    const float s = std::max((high - low) / high, saturation), v = std::max(high, value);
    // Each channel keeps its place between the lowest and the highest.
    const auto channel = [&](float x) {
        const float share = high > low ? (x - low) / (high - low) : 1.0f;
        return v * (1 - s) + v * s * share;
    };
    return {channel(c.r), channel(c.g), channel(c.b), c.a};
}

// A burst flying out fast and settling: sparks born at the piece's centre reach `reach` units from
// it by the end of their life (the fastest of them; the slowest a little over half as far).
void Burst(ParticleSettings& s, float reach, float lifetime, int count) {
    s.loop = false;
    s.duration = lifetime + 0.1f;
    s.emissionRate = 0;
    s.bursts = {{0, count}};
    s.startLifetime = lifetime;
    s.drag = 6;
    s.startSpeed = reach * s.drag / (1 - std::exp(-s.drag * lifetime));
    s.speedVariation = 0.45f;
    s.maxParticles = count;
}

Template<ParticleSystem> CorrectBurst() {
    return Template<ParticleSystem>("CorrectParticles", [](Node& node) -> ParticleSystem& {
        // Round sparks in the set's accent at full strength and gold stars, thrown about 1.6
        // first pieces out from the centre (the first board's pieces are 250 to 310 units wide),
        // so that at its widest the burst spans three pieces; they shrink and fade as they settle.
        ParticleSystem& system = node.AddComponent<ParticleSystem>();
        ParticleSettings& s = system.settings;
        Burst(s, 460, 0.6f, 30);
        s.startSize = 96;  // the dot's soft rim makes it look smaller than its square
        s.sizeVariation = 0.4f;
        s.sizeStart = 1;
        s.sizeEnd = 0.35f;
        s.sprite = SoftDotSprite(Devices(node.GetEngine()).Renderer());
        node.AddComponent<PaletteParticles>();
        Node& starsNode = node.AddChild("Stars");
        starsNode.Stretch();
        ParticleSystem& stars = starsNode.AddComponent<ParticleSystem>();
        ParticleSettings& g = stars.settings;
        Burst(g, 430, 0.55f, 16);
        g.startSize = 84;
        g.sizeVariation = 0.35f;
        g.sizeStart = 1;
        g.sizeEnd = 0.4f;
        g.sprite = Sprites(node.GetEngine()).Find("ui/star");
        g.colorStart = {1, 1, 1, 1};
        g.colorEnd = {1, 1, 1, 0};
        return system;
    });
}

AnimationState Scale(const char* name, std::vector<Keyframe> keys) {
    AnimationState state;
    state.name = name;
    state.tracks.push_back({"", TrackProperty::Scale, std::move(keys), false});
    return state;
}

}  // namespace

void PaletteImage::DisplayColors(const ColorSettings& colors) {
    if (Image* image = GetComponent<Image>()) {
        Color color = colors.ColorGivenRelation(relation).ToColor();
        color.a *= alpha;
        image->SetColor(color);
    }
}

void PaletteParticles::Awake() {
    if (ColorContextManager* context = FindColorContext(*this)) contextManager = *context;
}

void PaletteParticles::DisplayColors(const ColorSettings& colors) {
    ParticleSystem* system = GetComponent<ParticleSystem>();
    if (!system) return;
    const Color accent = Vivid(colors.accent.ToColor(), 0.7f, 0.95f);
    system->settings.colorStart = accent;
    system->settings.colorEnd = {accent.r, accent.g, accent.b, 0};
}

void PaletteGradient::DisplayColors(const ColorSettings& colors) {
    Image* image = GetComponent<Image>();
    if (!image) return;
    gradient =
        GradientMaker(Devices(GetEngine()).Renderer()).GraidentWithColors(colors.backgroundColors);
    image->SetSprite(gradient);
    image->SetColor({1, 1, 1, 1});
}

void FillGameAssets(GameAssets& assets) {
    // The synthesised effects come in the order of the sounds; the menu sounds are listed as menu
    // clips and the rest as game clips.
    const BuiltInAudio& audio = GetBuiltInAudio();
    for (size_t i = 0; i < audio.effects.size() && i < size_t(AudioManager::SoundCount); ++i) {
        auto sound = AudioManager::Sound(i);
        auto& list = sound <= AudioManager::Sound::menuUnlock ? assets.menuSoundClips
                                                              : assets.gameSoundClips;
        list.push_back({sound, audio.effects[i]});
    }
    for (const SetRecord* set : AllSets()) {
        const CollectableType type = set->type;
        assets.collectableNameData.collectableNames.push_back({type, set->nameText});
        assets.collectableIcons.push_back(
            {type, Sprites(assets.GetEngine()).Find(SetIconSprite(type))});
        assets.particleAssets.push_back({type, CorrectBurst()});
        assets.backgroundParticleAssets.push_back({type, CorrectBurst()});
    }
    for (const SetMusicMix& mix : audio.mixes)
        assets.instrumentAssets.push_back({mix.type, mix.fullTrack, mix.softTrack});
}

AnimatorControllerPtr BannerController(float seconds) {
    auto controller = std::make_shared<AnimatorController>();
    AnimatorLayer layer;
    AnimationState play = Scale("Play", {{0, {0.2f, 0.2f}},
                                         {0.25f, {1.1f, 1.1f}},
                                         {0.4f, {1, 1}},
                                         {seconds - 0.25f, {1, 1}},
                                         {seconds, {0.01f, 0.01f}}});
    play.events.push_back({seconds, "EndEffect", [](Node& node) { EndEffectOn(node); }});
    layer.states.push_back(play);
    layer.defaultState = "Play";
    controller->layers.push_back(layer);
    return controller;
}

AnimatorControllerPtr PraiseController() {
    // 0.9 s: long enough to read one word, short enough to be gone before the next quick find.
    auto controller = std::make_shared<AnimatorController>();
    AnimatorLayer layer;
    AnimationState play = Scale(
        "Play", {{0, {0.5f, 0.5f}}, {0.15f, {1.2f, 1.2f}}, {0.3f, {1, 1}}, {0.9f, {0.9f, 0.9f}}});
    play.events.push_back({0.9f, "EndEffect", [](Node& node) { EndEffectOn(node); }});
    layer.states.push_back(play);
    layer.defaultState = "Play";
    controller->layers.push_back(layer);
    return controller;
}

ParticleSettings PraiseParticles(Engine& engine, bool amazing) {
    ParticleSettings s;
    s.loop = false;
    s.duration = 0.5f;
    s.emissionRate = 0;
    // The amazing praise throws twice the sparks, in gold; the good one in white.
    s.bursts = {{0, amazing ? 40 : 20}};
    s.startLifetime = 0.6f;
    s.startSpeed = 350;
    s.sprite = Sprites(engine).Find("ui/spark");
    s.startSize = 18;
    s.sizeEnd = 0.3f;
    s.colorStart = amazing ? Color::FromBytes(255, 215, 90) : Color{1, 1, 1, 1};
    s.colorEnd = {1, 1, 1, 0};
    s.maxParticles = 64;
    return s;
}

AnimatorControllerPtr BoardFrameController() {
    auto controller = std::make_shared<AnimatorController>();
    AnimatorLayer layer;
    // Hiding shrinks the frame away under a menu in 0.2 s; showing brings it back as quickly.
    layer.states.push_back(Scale("HideGameBoard", {{0, {1, 1}}, {0.2f, {0.9f, 0.9f}}}));
    layer.states.push_back(Scale("ShowGameBoard", {{0, {0.9f, 0.9f}}, {0.2f, {1, 1}}}));
    // Selections hold the frame still: the pieces themselves answer (a burst and a new board
    // dealt in, or a red flash and a shake on the tapped pieces), and a moving frame would blur
    // them.
    layer.states.push_back(Scale("CorrectSelection", {{0, {1, 1}}}));
    layer.states.push_back(Scale("WrongSelection", {{0, {1, 1}}}));
    controller->layers.push_back(layer);
    return controller;
}

}  // namespace twinless
