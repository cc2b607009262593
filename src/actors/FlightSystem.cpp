/*
 * Steers an AI aircraft in the physics step: the aim point is smoothed, the heading turns toward
 * it, and the velocity is laid along that heading. SpeedUp pushes MoveSpeed toward SpeedMax, while
 * fixedUpdate draws it back toward Speed.
 */
#include "actors/FlightSystem.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/math/Mathf.h"
#include "platform/physics/Rigidbody.h"

using namespace engine;

void FlightSystem::start() {
    WeaponControl = getComponent<WeaponController>();
    mainRot = transform().rotation();
    body_ = getComponent<Rigidbody>();
}

void FlightSystem::SpeedUp() { MoveSpeed = Mathf::lerp(MoveSpeed, SpeedMax, Time::deltaTime() * 10.f); }

void FlightSystem::SpeedUp(float delta) {
    // A negative delta would push the speed away from SpeedMax.
    if (delta < 0.f) return;
    MoveSpeed = Mathf::lerp(MoveSpeed, SpeedMax, delta * 10.f * Time::deltaTime());
}

void FlightSystem::fixedUpdate() {
    if (!AI) return;
    if (!body_) body_ = getComponent<Rigidbody>();
    Rigidbody* body = body_.get();
    if (!body) return;
    float dt = Time::deltaTime();
    Vector3 velocity;
    if (AutoPilot) {
        Quaternion heading = FollowTarget ? steerTowardTarget(*body, dt) : body->rotation();
        velocity = heading * Vector3::forward() * (Speed + MoveSpeed);
    }
    // Without AutoPilot the velocity is still zero here, so the body is stopped.
    if (DirectVelocity) body->setVelocity(velocity);
    MoveSpeed = Mathf::lerp(MoveSpeed, Speed, dt);
}

// Blends toward the aim point and adds a pitch-and-bank nudge on top, every step.
Quaternion FlightSystem::steerTowardTarget(Rigidbody& body, float dt) {
    positionTarget = Vector3::lerp(positionTarget, PositionTarget, dt * DampingTarget);
    Vector3 local = transform().inverseTransformPoint(positionTarget).normalized();
    mainRot = Quaternion::lookRotation(positionTarget - transform().position(), Vector3::up());
    Quaternion heading = Quaternion::lerp(body.rotation(), mainRot, dt * RotationSpeed * 0.01f);
    // local has unit length, so each step adds at most 2 degrees of pitch and 10 of bank.
    heading = heading * Quaternion::euler(-2.f * local.y, 0.f, -10.f * local.x);
    body.moveRotation(heading);
    return heading;
}
