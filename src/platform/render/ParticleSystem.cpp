/*
 * Simulates particles one update at a time: live ones age and move first, then new ones are born,
 * so a newborn is first moved on the next update. Emission can stop while live particles carry on.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace engine {

void ParticleSystem::awake() { generator_.seed(randomSeed); }

void ParticleSystem::onEnable() {
    if (playOnAwake) play();
}

void ParticleSystem::play() {
    emitting_ = true;
    emissionTime_ = 0.f;
}

void ParticleSystem::stop() {
    emitting_ = false;
    pendingEmission_ = 0.f;
}

void ParticleSystem::emit(int count) {
    for (int i = 0; i < count; ++i) emitOne();
}

void ParticleSystem::update() {
    float dt = Time::deltaTime();
    if (dt <= 0.f) return;
    advanceParticles(dt);
    if (!emitting_) return;
    pendingEmission_ += rate * dt;
    // The fraction is carried over, so low rates still emit: at rate 10 and 0.016 s steps, 0.16
    // builds up per update and the seventh emits one.
    auto due = int(pendingEmission_);
    pendingEmission_ -= float(due);
    emit(due);
    emissionTime_ += dt;
    if (!loop && emissionTime_ >= duration) stop();
}

void ParticleSystem::emitOne() {
    // A full system drops new particles rather than recycling live ones.
    if (int(particles_.size()) >= maxParticles) return;
    Particle p;
    p.position = transform().position();
    p.velocity = emissionDirection() * speed;
    p.lifetime = startLifetime;
    p.size = startSize;
    p.color = startColor;
    particles_.push_back(p);
}

Vector3 ParticleSystem::emissionDirection() {
    std::uniform_real_distribution<float> unit(0.f, 1.f);
    // Uniform over the cone's cap around local +Z.
    float cosSpread = std::cos(spreadAngle * Mathf::Deg2Rad);
    // Equal steps in cosine cover equal areas of a sphere; picking the angle evenly would crowd
    // the axis. At 25 degrees, half the directions fall beyond about 17.6.
    float cosTheta = 1.f - unit(generator_) * (1.f - cosSpread);
    float sinTheta = std::sqrt(std::max(0.f, 1.f - cosTheta * cosTheta));
    float phi = 2.f * Mathf::PI * unit(generator_);
    Vector3 local{sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta};
    return transform().rotation() * local;
}

void ParticleSystem::advanceParticles(float seconds) {
    for (Particle& p : particles_) {
        p.age += seconds;
        p.velocity += gravity * seconds;
        p.position += p.velocity * seconds;
        // The floor on lifetime avoids dividing by zero.
        if (fadeOut) p.color.a = startColor.a * (1.f - Mathf::clamp01(p.age / std::max(p.lifetime, 1e-4f)));
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

} // namespace engine
