#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/math/Color.h"
#include "platform/core/math/Vector3.h"
#include "platform/render/Material.h"

#include <cstdint>
#include <random>
#include <vector>

namespace engine {

// Simple billboard particles simulated on the CPU on game time (a time scale of 0 holds
// them). Particles leave from the object's position in a cone around its forward axis
// and live in world space, so moving the emitter leaves a trail.
class ParticleSystem : public Behaviour {
public:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age = 0.f;
        float lifetime = 1.f;
        float size = 1.f;
        Color color;
    };

    Color startColor = Color::white();
    float startSize = 1.f;
    float startLifetime = 5.f;  // seconds
    float rate = 10.f;          // particles per second while emitting
    float speed = 5.f;          // metres per second at birth
    float spreadAngle = 25.f;   // half-angle of the emission cone, degrees
    float duration = 5.f;       // seconds of emission per play when not looping
    Vector3 gravity;            // acceleration applied to live particles
    bool loop = true;
    bool playOnAwake = true;
    int maxParticles = 1000;
    bool fadeOut = true;        // alpha falls to 0 over each particle's life
    MaterialPtr material;       // optional texture for the quads
    uint32_t randomSeed = 1;    // own generator, so effects never disturb the game's Random

    void play();
    // Stops emitting; particles already out live their lives.
    void stop();
    void clear() { particles_.clear(); }
    void emit(int count);
    // True while emitting.
    bool isPlaying() const { return emitting_; }
    bool isAlive() const { return emitting_ || !particles_.empty(); }
    const std::vector<Particle>& particles() const { return particles_; }

    void awake() override;
    void onEnable() override;
    void update() override;

private:
    void emitOne();
    Vector3 emissionDirection();
    void advanceParticles(float seconds);

    std::vector<Particle> particles_;
    std::minstd_rand generator_;
    bool emitting_ = false;
    float emissionTime_ = 0.f;
    float pendingEmission_ = 0.f;
};

} // namespace engine
