#pragma once

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
class WeaponController;
}

// Every aircraft's gun and missile launcher under its weapon controller, and the flight
// system that holds that controller. Shots never hurt the aircraft that fired them.
namespace LevelWeapons {

struct Loadout {
    bool ai = false;
    std::vector<std::string> targetTags;
    int gunDamage = 10;
    float gunFireRate = 0.1f;   // seconds between rounds
    int missileDamage = 100;
    float missileFireRate = 1.5f;
    int missiles = 6;           // per magazine
    engine::Image* fireButtonIcon = nullptr;  // the player's fire button shows the weapon
};

engine::WeaponController& arm(engine::GameObject& aircraft, const Loadout& loadout);

} // namespace LevelWeapons
