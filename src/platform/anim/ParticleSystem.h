#pragma once
// ParticleSystem: emits particles from its node's pivot, in the node's units. While playing it
// emits `emissionRate` particles a second and the bursts at their times, for `duration` seconds
// (then again when looping). Each particle flies at startSpeed in a direction within `spread`
// degrees around `direction` (0 is up, clockwise), lives startLifetime seconds, and goes from the
// start to the end size and colour multipliers over its life. Stop ends the emission and lets the
// living particles play out; Clear removes them. Particles have their own random sequence, fixed
// per system, so the game's random sequence does not depend on what is on screen.
#include <vector>

#include "platform/core/Random.h"
#include "platform/media/Material.h"
#include "platform/media/Sprite.h"
#include "platform/ui/Graphic.h"

namespace twinless {

struct ParticleBurst {
    float time = 0;
    int count = 0;
};

struct ParticleSettings {
    float duration = 1;
    bool loop = true;
    bool playOnAwake = false;
    bool useUnscaledTime = false;
    float startLifetime = 1;
    float startSpeed = 100;
    float startSize = 16;
    // Each particle's speed and size are cut by up to this fraction at random (0: all alike), so a
    // burst fills a disc instead of drawing a ring.
    float speedVariation = 0;
    float sizeVariation = 0;
    Color startColor{};
    // When not empty, each particle takes one of these colours at random instead of startColor.
    std::vector<Color> startColors;
    float emissionRate = 10;
    std::vector<ParticleBurst> bursts;
    float direction = 0;
    float spread = 360;
    float gravity = 0;  // units per second squared, downwards
    // How quickly particles slow down: each second their speed is cut by the factor e^-drag (0:
    // not at all). A burst that flies out fast and settles reads as a pop rather than a spray.
    float drag = 0;
    float sizeStart = 1, sizeEnd = 1;
    Color colorStart{1, 1, 1, 1}, colorEnd{1, 1, 1, 1};
    int maxParticles = 256;
    SpritePtr sprite;
    MaterialPtr material;
};

class ParticleSystem : public Graphic {
  public:
    ParticleSystem() { raycastTarget = false; }

    ParticleSettings settings;

    void Play();
    void Stop();
    void Clear();
    // Emits count particles at once (within maxParticles).
    void Emit(int count);
    bool IsPlaying() const { return playing; }
    // Playing, or particles still alive.
    bool IsAlive() const { return playing || !particles.empty(); }
    size_t ParticleCount() const { return particles.size(); }
    // How far the particle farthest from its birthplace has gone, in units.
    float FarthestTravel() const;

    void Draw(IRenderer& renderer, const DrawContext& context) override;

  protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

  private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 1;
        Color color;
    };
    float RandomUnit();
    void Simulate(float dt);

    std::vector<Particle> particles;
    Pcg32 random{0x5eedULL};
    bool playing = false;
    float playTime = 0;
    float emitDebt = 0;
};

}  // namespace twinless
