#pragma once

#include <cstdint>

namespace engine {

class Collider;
struct RigidbodyProxy;

// What the contact scan reads of one side of a manifold. The world keeps these in one compact
// array, found through the Bullet object, so a step's pairs cost no trip to the proxies.
struct ContactSide {
    Collider* collider = nullptr;
    const RigidbodyProxy* body = nullptr;
    uint32_t id = 0;
    bool hearsStays = false;   // a behaviour of its object or its body's overrides onTriggerStay
};

} // namespace engine
