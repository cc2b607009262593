#pragma once

#include "platform/core/math/Vector3.h"

#include <string>
#include <vector>

// One level of the flight scene as the designers laid it out; the scene builder
// turns it into spawn points, prop groups and objectives.
struct LevelDesign {
    struct Pose {
        engine::Vector3 position;
        float headingDegrees = 0.f;  // about Y, 0 = +Z
    };
    struct RaceCourse {
        std::vector<Pose> gates;                    // in flying order
        std::vector<engine::Vector3> opponentLoop;  // waypoints the opponent circles
        engine::Vector3 opponentStart;
        float opponentSpeed = 0.f;                  // metres per second
    };

    // The time of day and weather, in the order the level scene builds its environments.
    enum class Environment { ClearDay, Evening, Overcast };

    std::string title;
    std::string objective;  // typed into the briefing
    int timeLimit = 0;      // seconds
    int cash = 0;
    std::string starKey;
    Pose spawn;
    std::vector<engine::Vector3> checkpoints;  // the last one ends the level
    RaceCourse race;                           // no gates: no race
    bool landing = false;                      // land on the far runway
    std::vector<engine::Vector3> groundTargets;
    std::vector<engine::Vector3> enemyAircraft;
    Environment environment = Environment::ClearDay;

    // Each checkpoint, a won race, the landing and each destroyed target or enemy count once.
    int objectiveCount() const;
    bool hasCombat() const { return !groundTargets.empty() || !enemyAircraft.empty(); }
    // Only a pure checkpoint run lets its last checkpoint finish the level on its own.
    bool lastCheckpointEndsLevel() const { return !checkpoints.empty() && objectiveCount() == int(checkpoints.size()); }
};
