#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace engine {
class Rigidbody;
class WeaponLauncher;
} // namespace engine

// Beside the player's gun: at the first lock of a new player's flight it holds the aircraft
// still in the air, nose on the target, and points at the fire control.
class FireHint : public engine::Behaviour {
public:
    engine::Ref<engine::WeaponLauncher> launcher;  // the one on the same object when not set
    float aimDegreesPerSecond = 90.f;              // how fast the held nose swings onto the target

    bool fired() const { return fired_; }
    bool holding() const { return holding_; }
    // Lets the aircraft fly on; one held by a hint goes on along its nose at the speed it was held at.
    static void release(engine::GameObject& aircraft);

protected:
    void start() override;
    void update() override;

private:
    bool lockedOnReleasingTarget() const;
    void hold(engine::Rigidbody& body);
    void aimAt(const engine::GameObject& target, engine::Rigidbody& body) const;
    void letGo(engine::Rigidbody& body);

    bool fired_ = false;
    bool holding_ = false;
    float heldSpeed_ = 0.f;
    engine::Ref<engine::GameObject> heldOn_;
};
