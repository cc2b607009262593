/*
 * Adds a fuse timer and gravity to a missile through its start and steer hooks.
 */
#include "actors/Grenade.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

using namespace engine;

void Grenade::start() {
    Missile::start();
    burstTime_ = Time::time() + fuse;
}

void Grenade::steer(float dt) {
    if (Time::time() >= burstTime_) {
        explode(transform().position(), nullptr);
        return;
    }
    inheritedVelocity.y -= gravity * dt;
}
