#pragma once

#include "platform/core/Prefab.h"

#include <string>

namespace engine {
class GameObject;
class WeaponLauncher;
}

// The shooter's weapons by number, as the menus hand them out: 0 pistol, 1 rifle, 2 SMG,
// 3 shotgun, 4 sniper rifle, 5 rocket launcher, 6 remote-control bomb, 7 grenade launcher.
namespace ShooterWeapons {

inline constexpr int count = 8;

struct Stats {
    const char* name;
    int damage;
    float fireRate;   // seconds between shots
    int magazine;
    float reloadTime;
    float range;      // metres a round flies
};

const Stats& stats(int number);
// The weapon in the soldier's hand: its model, launcher, flash and report. Shots carry
// `shotTag` so that they spare whoever wears the same tag.
engine::WeaponLauncher& build(engine::GameObject& hand, int number, const std::string& shotTag);
// The enemies' rifle, its damage set by the difficulty.
engine::WeaponLauncher& enemyRifle(engine::GameObject& hand, int damage, float fireRate);
// The hand grenade the soldier throws.
engine::WeaponLauncher& grenadeThrower(engine::GameObject& hand);

} // namespace ShooterWeapons
