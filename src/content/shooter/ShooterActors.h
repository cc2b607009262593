#pragma once

#include "content/shooter/ShooterMissions.h"

#include <vector>

namespace engine {
class GameObject;
class Transform;
}
class SoldierController;

// The people and machines of the shooter missions.
namespace ShooterActors {

// How hard the guards fight, from the stored difficulty.
struct Toughness {
    int health;
    int damage;
    float fireRate;
    float reactionSeconds;
    float aimSpreadDegrees;
};
Toughness toughness(int difficulty);

struct Soldier {
    SoldierController* controller = nullptr;
    std::vector<engine::GameObject*> players;  // one per weapon, then the grenade hand
};
Soldier soldier(engine::GameObject& parent);
engine::GameObject& guard(engine::GameObject& parent, engine::Vector3 at, const std::vector<engine::Vector3>& cover,
                          const Toughness& toughness);
// A task's object, hidden until its moment comes.
engine::GameObject& task(engine::GameObject& parent, const ShooterMissions::Objective& objective,
                         engine::Vector3 centre);

} // namespace ShooterActors
