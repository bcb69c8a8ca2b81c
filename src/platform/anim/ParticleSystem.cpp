/*
 * Simulates and draws short-lived sprites around the node's pivot. Play resets the emission clock
 * and sends the opening bursts; Update then feeds frame time to Simulate, which ages and moves the
 * living particles, drops the expired ones and creates new ones through Emit. Stop and the end of
 * a non-looping run only clear `playing`, so Simulate carries on with the particles left.
 * Positions are kept relative to the pivot, and Draw turns them into screen places.
 */
#include "platform/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/media/Renderer.h"

namespace twinless {

namespace {
Color Lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}
}  // namespace

void ParticleSystem::Awake() {
    if (settings.playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    playing = false;
    particles.clear();
}

float ParticleSystem::RandomUnit() {
    // Keeps the top 24 bits of a 32-bit draw, as many as a float holds exactly, so the result
    // starts at 0 and stays below 1.
    return float(random.Next() >> 8) / float(1u << 24);
}

void ParticleSystem::Play() {
    GetEngine().RequestFrame();
    particles.reserve(size_t(std::max(settings.maxParticles, 0)));
    playing = true;
    playTime = 0;
    emitDebt = 0;
    // Bursts at time 0 go out at once.
    for (const auto& burst : settings.bursts) {
        if (burst.time <= 0) Emit(burst.count);
    }
}

void ParticleSystem::Stop() {
    playing = false;
}

float ParticleSystem::FarthestTravel() const {
    float farthest = 0;
    for (const Particle& p : particles)
        farthest = std::max(farthest, std::hypot(p.position.x, p.position.y));
    return farthest;
}

void ParticleSystem::Clear() {
    particles.clear();
}

// Whatever exceeds maxParticles is dropped, not postponed: with 250 of 256 alive, a burst of 20
// adds 6.
void ParticleSystem::Emit(int count) {
    if (count > 0) GetEngine().RequestFrame();
    for (int i = 0; i < count && int(particles.size()) < settings.maxParticles; ++i) {
        float angle =
            (settings.direction + (RandomUnit() - 0.5f) * settings.spread) * 3.14159265f / 180.0f;
        Particle p;
        const float speed =
            settings.startSpeed *
            (settings.speedVariation > 0 ? 1 - settings.speedVariation * RandomUnit() : 1.0f);
        // y grows downwards, so angle 0 flies up, and 90 degrees (sine 1, cosine 0) flies to the
        // right.
        p.velocity = {std::sin(angle) * speed, -std::cos(angle) * speed};
        // The floor keeps age / lifetime in Draw from dividing by zero.
        p.lifetime = std::max(settings.startLifetime, 1e-3f);
        p.size = settings.startSize *
                 (settings.sizeVariation > 0 ? 1 - settings.sizeVariation * RandomUnit() : 1.0f);
        p.color = settings.startColors.empty()
                      ? settings.startColor
                      : settings.startColors[std::min(
                            settings.startColors.size() - 1,
                            size_t(RandomUnit() * float(settings.startColors.size())))];
        particles.push_back(p);
    }
}

void ParticleSystem::Update() {
    Simulate(settings.useUnscaledTime ? GetTime().UnscaledDeltaTime() : GetTime().DeltaTime());
    if (IsAlive()) GetEngine().RequestFrameWhileTimeRuns(settings.useUnscaledTime);
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    // Calm motion: the particles stay where they are born and fade there.
    const bool still = GetEngine().ReducedMotion();
    // The exponential makes slowing independent of the frame rate: two steps of dt / 2 multiply to
    // the same factor as one of dt.
    const float slowing = settings.drag > 0 ? std::exp(-settings.drag * dt) : 1.0f;
    for (auto& p : particles) {
        p.age += dt;
        if (still) continue;
        p.velocity.x *= slowing;
        p.velocity.y = p.velocity.y * slowing + settings.gravity * dt;
        p.position.x += p.velocity.x * dt;
        p.position.y += p.velocity.y * dt;
    }
    // Expired particles go before anything is emitted, which frees their places under maxParticles
    // for this step's new ones.
    std::erase_if(particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!playing) return;
    float before = playTime;
    playTime += dt;
    for (const auto& burst : settings.bursts) {
        // The start is excluded and the end included, so neighbouring steps do not both fire a
        // burst, nor are Play's bursts at time 0 repeated.
        if (burst.time > before && burst.time <= playTime) Emit(burst.count);
    }
    // A steady stream that cannot flow would pile up on its emitter: calm motion stops it, and
    // only bursts (a fading glow where they are born) remain.
    emitDebt += still ? 0 : settings.emissionRate * dt;
    // The fraction carries over: at 10 a second and a step of 0.25 s, 2.5 are owed, 2 go out and
    // 0.5 waits.
    int whole = int(emitDebt);
    emitDebt -= float(whole);
    Emit(whole);
    if (playTime >= settings.duration) {
        if (settings.loop) {
            // The overshoot is kept so that loops do not drift: a 1 s run reaching 1.05 goes on at
            // 0.05, and bursts up to 0.05 go out now.
            playTime = std::fmod(playTime, std::max(settings.duration, 1e-3f));
            for (const auto& burst : settings.bursts) {
                if (burst.time <= playTime) Emit(burst.count);
            }
        } else {
            playing = false;
        }
    }
}

void ParticleSystem::Draw(IRenderer& renderer, const DrawContext& context) {
    if (particles.empty()) return;
    const Placement& placement = context.placement;
    Vec2 pivot = GetNode().Pivot();
    Vec2 origin{placement.size.x * pivot.x, placement.size.y * pivot.y};
    Color base = DrawColor(context);
    for (const auto& p : particles) {
        float t = p.age / p.lifetime;
        float size = p.size * (settings.sizeStart + (settings.sizeEnd - settings.sizeStart) * t);
        Color color =
            Multiply(Multiply(p.color, Lerp(settings.colorStart, settings.colorEnd, t)), base);
        Vec2 center = placement.ToScreen({origin.x + p.position.x, origin.y + p.position.y});
        // A mirrored node has a negative scale, but the sprite's rectangle needs a positive size.
        float w = size * std::fabs(placement.scale.x), h = size * std::fabs(placement.scale.y);
        renderer.DrawSprite(settings.sprite.get(), {center.x - w / 2, center.y - h / 2, w, h},
                            color, settings.material.get());
    }
}

}  // namespace twinless
