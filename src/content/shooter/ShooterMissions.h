#pragma once

#include "platform/core/math/Vector3.h"

#include <vector>

// The ten shooter missions, each in its own part of one map. Positions are metres from the
// mission's centre; the soldier starts south of it facing north (+Z).
namespace ShooterMissions {

enum class Task { None, Weapon, Documents, Hostage, Tank, AmmoRoom, Helicopter };

struct Objective {
    Task task = Task::None;
    engine::Vector3 at;
    int weapon = -1;  // the weapon picked up, for Task::Weapon
};

struct Mission {
    const char* place;
    engine::Vector3 centre;
    std::vector<engine::Vector3> guards;  // one per enemy of the level's total
    std::vector<engine::Vector3> cover;   // crates to hide behind
    std::vector<engine::Vector3> buildings;
    Objective first;   // the only task of one-task levels
    Objective second;  // the last task of two-task levels
    std::vector<int> issued;  // weapons carried from the start
};

inline constexpr engine::Vector3 start{0.f, 0.f, -42.f};

const std::vector<Mission>& all();

} // namespace ShooterMissions

class ShooterTexts;

namespace ShooterMissions {
// The briefings, won and failed texts of the missions.
const ShooterTexts& texts();
} // namespace ShooterMissions
