/*
 * Moves the object along the world's vertical at MoveSpeed units per second and turns it back
 * after it has passed a limit.
 */
#include "actors/SnowManMove.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

using namespace engine;

// Nothing here clears movedownward, so between the limits moveUpward decides, being tested first.
// With limits 1 and 3, passing 3 clears it and the object sinks until it is below 1.
void SnowManMove::update() {
    const float y = transform().position().y;
    if (y < Lowerlimit) {
        Log::info("1");
        moveUpward = true;
        move(1.f);
    } else if (y > Uperlimit) {
        Log::info("2");
        moveUpward = false;
        movedownward = true;
        move(-1.f);
    } else if (y < Uperlimit && moveUpward) {
        Log::info("3");
        move(1.f);
    } else if (y > Lowerlimit && movedownward) {
        Log::info("4");
        move(-1.f);
    }
}

void SnowManMove::move(float direction) {
    transform().translate(Vector3::up() * (direction * MoveSpeed * Time::deltaTime()), Space::World);
}
