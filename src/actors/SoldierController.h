#pragma once

#include "actors/SoldierInput.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

#include <vector>

class DamageManager;

namespace engine {
class Animator;
class CharacterController;
class WeaponLauncher;
}

// The player's soldier: walks, runs and jumps on its character controller, turns with the
// aim, fires, reloads and switches the weapons it carries, throws grenades and uses health
// boxes from the store's counts.
class SoldierController : public engine::Behaviour {
public:
    float walkSpeed = 3.5f;
    float runSpeed = 6.5f;
    float jumpSpeed = 5.5f;
    float gravity = 16.f;
    float pitchMin = -35.f;
    float pitchMax = 45.f;
    int healthBoxHeal = 60;
    float aimReach = 150.f;

    engine::Ref<engine::Transform> model;                // turned to the aim's heading
    std::vector<engine::Ref<engine::GameObject>> weapons;  // by weapon number; each holds a launcher
    engine::Ref<engine::WeaponLauncher> grenadeThrower;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Transform> aimCamera;  // where the aim ray starts
    std::vector<int> issued;  // weapons the mission hands out besides the equipped one

    float yaw = 0.f;
    float pitch = 0.f;

    void carry(int weaponNumber);
    bool carries(int weaponNumber) const;
    void selectWeapon(int weaponNumber);
    int currentWeapon() const { return current_; }
    engine::WeaponLauncher* currentLauncher() const;
    // What the crosshair rests on.
    engine::Vector3 aimPoint() const;
    bool alive() const;

protected:
    void start() override;
    void update() override;

private:
    void turn(const SoldierInput& in);
    void walk(const SoldierInput& in);
    void handleWeapons(const SoldierInput& in);
    void fire();
    void plantOrTrigger();
    void nextWeapon();
    void throwGrenade();
    void useHealthBox();
    void pose(const SoldierInput& in);

    engine::Ref<engine::CharacterController> controller_;
    engine::Ref<DamageManager> health_;
    std::vector<bool> carried_;
    int current_ = 0;
    float verticalSpeed_ = 0.f;
    float aimingUntil_ = 0.f;
};
