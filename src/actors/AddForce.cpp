/*
 * Pushes and spins the object's rigid body once at start, with set or random amounts.
 */
#include "actors/AddForce.h"

#include "platform/core/Random.h"
#include "platform/physics/Rigidbody.h"

using namespace engine;

namespace {
// Each component anywhere between minus and plus itself.
Vector3 scatter(Vector3 v) {
    return {Random::range(-v.x, v.x), Random::range(-v.y, v.y), Random::range(-v.z, v.z)};
}
} // namespace

void AddForce::start() {
    auto* body = getComponent<Rigidbody>();
    if (!body) return;
    // The draw replaces the field: a Force of (10, 0, 2) becomes x within -10..10, y 0, z within
    // -2..2.
    if (RandomForce) Force = scatter(Force);
    body->addForce(Force);
    if (RandomTurque) TurqueForce = scatter(TurqueForce);
    body->addTorque(TurqueForce);
}
