/*
 * Counts a level's objectives; a race adds one, however many gates it has.
 */
#include "content/LevelDesign.h"

// Long Haul, with three checkpoints and a landing, gives 4.
int LevelDesign::objectiveCount() const {
    size_t count = checkpoints.size() + groundTargets.size() + enemyAircraft.size();
    if (!race.gates.empty()) ++count;
    if (landing) ++count;
    return static_cast<int>(count);
}
