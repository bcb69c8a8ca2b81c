#include "scenes/GameSceneContent.h"

#include <cmath>

#include "content/MusicLoop.h"
#include "flow/GameEffect.h"
#include "presentation/DisplayContent.h"
#include "presentation/SpriteCatalog.h"
#include "theme/ColorSettingLibrary.h"

namespace twinless {

namespace {

// Until the synthesised sounds land, each sound is a short tone of its own pitch, so a player can
// tell them apart; the clip is named after the sound, which is what the driver reports.
AudioClipPtr Tone(const char* name, float hertz, float seconds) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    int count = int(float(clip->sampleRate) * seconds);
    clip->samples.resize(size_t(count));
    for (int i = 0; i < count; ++i) {
        float t = float(i) / float(clip->sampleRate);
        float fade = 1.0f - float(i) / float(count);
        clip->samples[size_t(i)] = 0.4f * fade * std::sin(2 * 3.14159265f * hertz * t);
    }
    return clip;
}

Template<ParticleSystem> CorrectBurst(CollectableType type) {
    ColorSettings palette = ColorSettingLibrary::instance().SettingsForCollectable(type);
    Color accent = palette.accent.ToColor();
    Color highlight = palette.highlight.ToColor();
    return Template<ParticleSystem>("CorrectParticles", [accent, highlight](Node& node) -> ParticleSystem& {
        ParticleSystem& system = node.AddComponent<ParticleSystem>();
        ParticleSettings& s = system.settings;
        // One burst of 24 sparks in the set's accent, fading to its highlight in half a second.
        s.loop = false;
        s.duration = 0.6f;
        s.emissionRate = 0;
        s.bursts = {{0, 24}};
        s.startLifetime = 0.5f;
        s.startSpeed = 420;
        s.startSize = 22;
        s.sizeStart = 1;
        s.sizeEnd = 0.2f;
        s.colorStart = accent;
        s.colorEnd = {highlight.r, highlight.g, highlight.b, 0};
        s.maxParticles = 64;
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

void FillGameAssets(GameAssets& assets) {
    using Sound = AudioManager::Sound;
    struct Pitch {
        Sound sound;
        float hertz;
        float seconds;
    };
    for (Pitch p : {Pitch{Sound::menuPositive, 660, 0.08f}, Pitch{Sound::menuNegitive, 440, 0.08f},
                    Pitch{Sound::menuInvalid, 220, 0.15f}, Pitch{Sound::menuUnlock, 880, 0.3f}}) {
        assets.menuSoundClips.push_back({p.sound, Tone(SoundName(p.sound), p.hertz, p.seconds)});
    }
    for (Pitch p : {Pitch{Sound::correctSelection, 523, 0.15f}, Pitch{Sound::correctChime, 1047, 0.3f},
                    Pitch{Sound::incorrectSelection, 196, 0.2f}, Pitch{Sound::gameEndChime, 784, 0.6f}}) {
        assets.gameSoundClips.push_back({p.sound, Tone(SoundName(p.sound), p.hertz, p.seconds)});
    }
    const char* names[] = {"Sets/Seashell", "Sets/Gem", "Sets/Flower", "Sets/Art", "Sets/Winter", "Sets/Cake", "Sets/Tea", "Sets/Alien"};
    for (int i = 0; i < 8; ++i) {
        auto type = CollectableType(i);
        assets.collectableNameData.collectableNames.push_back({type, names[i]});
        assets.collectableIcons.push_back({type, SpriteCatalog::Current().Find(SetIconSprite(type))});
        assets.particleAssets.push_back({type, CorrectBurst(type)});
        assets.backgroundParticleAssets.push_back({type, CorrectBurst(type)});
    }
    // Each set's instrumentation over the synthesised music's stems.
    for (SetMusicMix& mix : MusicMixes()) assets.instrumentAssets.push_back({mix.type, std::move(mix.fullTrack), std::move(mix.softTrack)});
}

AnimatorControllerPtr BannerController(float seconds) {
    auto controller = std::make_shared<AnimatorController>();
    AnimatorLayer layer;
    AnimationState play = Scale("Play", {{0, {0.2f, 0.2f}}, {0.25f, {1.1f, 1.1f}}, {0.4f, {1, 1}},
                                         {seconds - 0.25f, {1, 1}}, {seconds, {0.01f, 0.01f}}});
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
    AnimationState play = Scale("Play", {{0, {0.5f, 0.5f}}, {0.15f, {1.2f, 1.2f}}, {0.3f, {1, 1}}, {0.9f, {0.9f, 0.9f}}});
    play.events.push_back({0.9f, "EndEffect", [](Node& node) { EndEffectOn(node); }});
    layer.states.push_back(play);
    layer.defaultState = "Play";
    controller->layers.push_back(layer);
    return controller;
}

ParticleSettings PraiseParticles(bool amazing) {
    ParticleSettings s;
    s.loop = false;
    s.duration = 0.5f;
    s.emissionRate = 0;
    // The amazing praise throws twice the sparks, in gold; the good one in white.
    s.bursts = {{0, amazing ? 40 : 20}};
    s.startLifetime = 0.6f;
    s.startSpeed = 350;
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
    // A correct tap gives a small pulse, a wrong one a sideways shake.
    layer.states.push_back(Scale("CorrectSelection", {{0, {1, 1}}, {0.08f, {1.03f, 1.03f}}, {0.2f, {1, 1}}}));
    AnimationState wrong;
    wrong.name = "WrongSelection";
    wrong.tracks.push_back({"", TrackProperty::Position,
                            {{0, {0, 0}}, {0.05f, {-18, 0}}, {0.1f, {18, 0}}, {0.15f, {-10, 0}}, {0.2f, {0, 0}}}, false});
    layer.states.push_back(wrong);
    controller->layers.push_back(layer);
    return controller;
}

}  // namespace twinless
