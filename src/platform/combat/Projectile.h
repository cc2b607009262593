#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"

namespace engine {

class Collider;

// A shot in flight: moves itself (no rigid body, so thousands stay cheap), sweeps its path with a
// ray each physics step and sends "ApplyDamage" to what it hits. Never hurts objects tagged
// "Particle", objects carrying its own tag, or the aircraft that fired it.
class Projectile : public Behaviour {
public:
    int damage = 10;
    float speed = 600.f;           // units per second along its forward axis
    float lifeTime = 2.f;          // seconds until it is removed unspent
    Prefab impactEffect;           // optional, left where it hits
    Ref<GameObject> owner;         // the firing aircraft
    Ref<GameObject> target;        // homing projectiles steer toward it

    // Launch speed inherited from the firing aircraft.
    Vector3 inheritedVelocity;

    bool canHurt(const GameObject& object) const;
    // Homing shots are given the launcher's target.
    virtual bool homing() const { return false; }

protected:
    void start() override;
    void fixedUpdate() override;

    // Turns the shot before it moves; straight rounds leave it alone.
    virtual void steer(float /*dt*/) {}
    // Deals the damage where the shot struck (struck is none when a fuse went off in the air).
    virtual void detonate(Vector3 point, GameObject* struck) = 0;
    void sendDamage(GameObject& object) const;
    // The object a collider's damage goes to: its body's object, else its own.
    static GameObject& damageTarget(const Collider& collider);
    // Leaves the impact effect, deals the damage and removes the shot.
    void explode(Vector3 point, GameObject* struck);
    bool spent() const { return spent_; }

private:
    bool sweep(Vector3 from, Vector3 to);
    bool belongsToOwner(const Collider& collider) const;

    float dieTime_ = 0.f;
    bool spent_ = false;
};

} // namespace engine
