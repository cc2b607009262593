/*
 * Checks when a particle system emits, ages and drops its particles. The fixture builds an emitter
 * with round numbers (10 particles a second, each living 1 s, and a 0.5 s duration), so the counts
 * follow from the simulated time. Frames are stepped by hand, and no test waits on a real clock.
 */
#include "platform/core/Engine.h"
#include "platform/render/ParticleSystem.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class ParticleSystemTest : public testing::Test {
protected:
    void SetUp() override { engine.openEmptyScene(); }
    // Built as a scene builder would, so the fields are set before it wakes.
    ParticleSystem& build(bool playOnAwake, bool loop = true) {
        engine.beginConstruction();
        auto& particles = GameObject::create("smoke").addComponent<ParticleSystem>();
        particles.playOnAwake = playOnAwake;
        particles.loop = loop;
        particles.rate = 10.f;
        particles.startLifetime = 1.f;
        particles.duration = 0.5f;
        engine.endConstruction();
        return particles;
    }
    Engine engine;
};

TEST_F(ParticleSystemTest, PlayEmitsAtItsRateAndStopLetsLiveParticlesDie) {
    ParticleSystem& smoke = build(false);
    engine.runFrames(5, 0.1f);
    EXPECT_FALSE(smoke.isPlaying());
    EXPECT_TRUE(smoke.particles().empty());
    smoke.play();
    engine.runFrames(5, 0.1f);
    EXPECT_TRUE(smoke.isPlaying());
    // 0.5 s at 10 a second gives 5, with one either way for how the steps add up.
    EXPECT_NEAR(double(smoke.particles().size()), 5.0, 1.0);
    smoke.stop();
    EXPECT_FALSE(smoke.isPlaying());
    auto out = smoke.particles().size();
    engine.tick(0.1f);
    EXPECT_LE(smoke.particles().size(), out);
    EXPECT_TRUE(smoke.isAlive());
    // Another 1.1 s outlasts the 1 s lifetime, so even the youngest particle is gone.
    engine.runFrames(11, 0.1f);
    EXPECT_TRUE(smoke.particles().empty());
    EXPECT_FALSE(smoke.isAlive());
}

TEST_F(ParticleSystemTest, PlayOnAwakeAndNonLoopingDurationEndEmission) {
    ParticleSystem& burst = build(true, false);
    EXPECT_TRUE(burst.isPlaying());
    // 0.6 s runs past the 0.5 s duration, so emission has ended by itself after about 5 particles,
    // all still younger than 1 s.
    engine.runFrames(6, 0.1f);
    EXPECT_FALSE(burst.isPlaying());
    EXPECT_NEAR(double(burst.particles().size()), 5.0, 1.0);
}

TEST_F(ParticleSystemTest, TimeScaleZeroHoldsParticlesInPlace) {
    ParticleSystem& smoke = build(true);
    engine.runFrames(3, 0.1f);
    ASSERT_FALSE(smoke.particles().empty());
    auto before = smoke.particles();
    Time::setTimeScale(0.f);
    // These 20 frames would add up to 2 s, enough to kill every particle if time were running.
    engine.runFrames(20, 0.1f);
    ASSERT_EQ(smoke.particles().size(), before.size());
    EXPECT_EQ(smoke.particles().front().position, before.front().position);
    EXPECT_EQ(smoke.particles().front().age, before.front().age);
}

TEST_F(ParticleSystemTest, ParticlesLeaveAlongTheEmittersForwardAndStayInWorldSpace) {
    ParticleSystem& jet = build(false);
    // Without spread the particle leaves exactly along forward, so its position can be predicted.
    jet.spreadAngle = 0.f;
    jet.transform().setEulerAngles({0, 90, 0});  // forward is +X
    jet.emit(1);
    engine.tick(0.1f);
    // The emitter moves after the particle has left. A particle tied to it would end up at y =
    // 100.
    jet.transform().setPosition({0, 100, 0});
    engine.tick(0.1f);
    Vector3 p = jet.particles().front().position;
    EXPECT_NEAR(p.x, 1.f, 1e-4f);  // 5 m/s for 0.2 s
    EXPECT_NEAR(p.y, 0.f, 1e-4f);
    EXPECT_NEAR(p.z, 0.f, 1e-4f);
}

} // namespace
