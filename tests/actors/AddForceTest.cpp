/*
 * Checks that AddForce pushes a body a single time and spins it by a random share of its torque.
 */
#include "ActorScene.h"

#include "actors/AddForce.h"
#include "platform/physics/Rigidbody.h"

using namespace engine;

using AddForceTest = ActorScene;

TEST_F(AddForceTest, DebrisGetsOnePushAndSpinWithinItsRandomRange) {
    GameObject& debris = GameObject::create("debris");
    auto& body = debris.addComponent<Rigidbody>();
    body.setUseGravity(false);
    body.setMass(2.f);
    auto& push = debris.addComponent<AddForce>();
    push.Force = {0.f, 0.f, 100.f};
    push.TurqueForce = {10.f, 20.f, 30.f};
    push.RandomTurque = true;
    // Three frames, so that a push repeated on each of them would give 3 instead of 1.
    frames(3);
    // One step of the force: 100 / 2 * 0.02.
    EXPECT_NEAR(body.velocity().z, 1.f, 1e-4f);
    // The drawn torque replaces the configured one, so dividing by the old values gives back the
    // random factors.
    for (float c : {push.TurqueForce.x / 10.f, push.TurqueForce.y / 20.f, push.TurqueForce.z / 30.f}) {
        EXPECT_GE(c, -1.f);
        EXPECT_LE(c, 1.f);
    }
    EXPECT_GT(body.angularVelocity().magnitude(), 0.f);
}
