#pragma once

#include "platform/core/math/Vector3.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

// The other side of a contact, as the receiving behaviour sees it; valid during the callback only.
struct Collision {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    GameObject* gameObject = nullptr;
    Vector3 relativeVelocity;  // the other side's velocity minus ours at the contact, just before impact
    Vector3 point;
    Vector3 normal;            // points from the other side towards us
};

} // namespace engine
