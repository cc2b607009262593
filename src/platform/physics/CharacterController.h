#pragma once

#include "platform/core/Component.h"
#include "platform/core/math/Vector3.h"

namespace engine {

class CapsuleCollider;

// Where the last move touched something.
enum CollisionFlags : int { CollidedNone = 0, CollidedSides = 1, CollidedAbove = 2, CollidedBelow = 4 };

// Walks an upright capsule through the world with sweeps: it slides along walls, climbs steps
// and walkable slopes, keeps to the ground going downhill and never ends inside a solid.
// The capsule is the CapsuleCollider on the same object; give the object a kinematic
// Rigidbody too when triggers should notice it.
class CharacterController final : public Component {
public:
    float slopeLimit = 45.f;   // degrees; steeper ground is a wall
    float stepOffset = 0.3f;   // highest ledge walked onto without a jump
    float skinWidth = 0.02f;   // gap kept to whatever the capsule touches

    // Moves by `motion` (world metres) as far as the world allows.
    int move(Vector3 motion);
    bool isGrounded() const { return grounded_; }
    int collisionFlags() const { return flags_; }
    // Ground normal under the capsule after the last move (up when airborne).
    Vector3 groundNormal() const { return groundNormal_; }

private:
    struct Hit;
    CapsuleCollider& capsule() const;
    bool sweep(Vector3 from, Vector3 to, Hit& hit) const;
    Vector3 slide(Vector3 position, Vector3 motion, bool climbing);
    Vector3 settle(Vector3 position, float drop, bool snap, float highestFoothold);
    Vector3 recover(Vector3 position) const;
    Vector3 groundAt(const Hit& hit, Vector3 centre, float highestFoothold) const;
    bool walkable(Vector3 normal) const;

    bool grounded_ = false;
    int flags_ = CollidedNone;
    Vector3 groundNormal_{0.f, 1.f, 0.f};
};

} // namespace engine
