#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

#include <vector>

class DamageManager;

namespace engine {
class Animator;
class CharacterController;
class WeaponLauncher;
}

// A guard of the shooter missions: patrols its route, notices the player by sight or by
// the sound of shots, then closes in or, once hurt, takes cover, and shoots back with an
// aim that strays by a seeded amount.
class EnemySoldier : public engine::Behaviour {
public:
    enum class State { Patrol, Alerted, Engage, TakeCover };

    std::vector<engine::Vector3> route;       // patrol points, walked in a loop
    std::vector<engine::Vector3> coverSpots;  // places to hide behind, in world space
    float walkSpeed = 1.6f;
    float runSpeed = 4.2f;
    float sightRange = 38.f;
    float sightDegrees = 70.f;     // half the field of view
    float hearingRange = 45.f;
    float reactionSeconds = 0.8f;  // from first sight to first shot
    float aimSpreadDegrees = 5.f;  // how far a shot strays at most
    float closeInDistance = 16.f;  // nearer than this it stands and fights
    float gravity = 16.f;

    engine::Ref<engine::WeaponLauncher> weapon;
    engine::Ref<engine::Animator> animator;

    State state() const { return state_; }
    // The player as this guard sees them: the object tagged "Player" that is alive.
    engine::GameObject* player() const;

protected:
    void start() override;
    void update() override;

private:
    bool canSee(const engine::GameObject& target) const;
    void patrol();
    void searchToward(engine::Vector3 where);
    void engage(engine::GameObject& target);
    void takeCover(engine::GameObject& target);
    void walkToward(engine::Vector3 where, float speed);
    void face(engine::Vector3 where);
    void shootAt(const engine::GameObject& target);
    void step();

    mutable engine::Ref<engine::GameObject> player_;
    engine::Ref<engine::CharacterController> controller_;
    engine::Ref<DamageManager> health_;
    State state_ = State::Patrol;
    size_t nextPoint_ = 0;
    engine::Vector3 lastKnown_;
    float seenSince_ = -1.f;
    float lostSince_ = -1.f;
    float verticalSpeed_ = 0.f;
    engine::Vector3 stride_;
    bool moving_ = false;
    engine::Vector3 cover_;
};
