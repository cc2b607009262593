/*
 * Builds the levels, one function each, and hands them out as a single list made on first use.
 * Each function starts from an empty LevelDesign and sets just what its level has; the rest keeps
 * its default, meaning no race, no landing and a clear day. objectiveCount() works from those same
 * fields, so adding a ring, a target or a landing here also changes what the level asks for.
 * buildLevels() fixes the play order and derives the star keys from it.
 */
#include "content/LevelDesigns.h"

#include "content/WorldLayout.h"

using engine::Vector3;

namespace {

// Take-off position: the home runway's threshold, facing down the runway.
LevelDesign::Pose onHomeRunway(float metresFromThreshold = 40.f) {
    // The home field is centred on 0 and 900 long, so its threshold is at z -450 and the default
    // spawn at z -410.
    Vector3 threshold = WorldLayout::homeField.threshold();
    return {{threshold.x, 2.5f, threshold.z + metresFromThreshold}, 0.f};
}

// Checkpoints are its sole objectives, so lastCheckpointEndsLevel() holds and the third ring
// finishes the level.
LevelDesign firstFlight() {
    LevelDesign level;
    level.title = "First Flight";
    level.objective = "Take off and fly through the three rings ahead of the runway.";
    level.timeLimit = 150;
    level.cash = 300;
    level.spawn = onHomeRunway();
    level.checkpoints = {{0.f, 60.f, 900.f}, {120.f, 90.f, 1500.f}, {300.f, 110.f, 2100.f}};
    return level;
}

LevelDesign valleyRings() {
    LevelDesign level;
    level.title = "Valley Rings";
    level.objective = "Follow the rings around the valley and come back over the field.";
    level.timeLimit = 200;
    level.cash = 450;
    level.spawn = onHomeRunway();
    // The order matters: the last ring ends the level, and here it is the one that brings the
    // player back towards the field.
    level.checkpoints = {{0.f, 70.f, 1000.f}, {500.f, 110.f, 1700.f}, {1100.f, 140.f, 1500.f},
                         {1300.f, 120.f, 700.f}, {800.f, 90.f, 100.f}};
    return level;
}

LevelDesign skyRace() {
    LevelDesign level;
    level.title = "Sky Race";
    level.objective = "Race the red plane through the five gates in order. Pass the last gate first to win.";
    level.timeLimit = 200;
    level.cash = 600;
    level.spawn = onHomeRunway();
    // Headings turn from +Z towards +X and roughly follow the leg that leads to the gate: from the
    // first to the second it is 200 across and 500 ahead, about 22 degrees, written as 20.
    level.race.gates = {{{0.f, 70.f, 1000.f}, 0.f}, {{200.f, 90.f, 1500.f}, 20.f}, {{500.f, 110.f, 1950.f}, 35.f},
                        {{900.f, 110.f, 2300.f}, 50.f}, {{1300.f, 100.f, 2500.f}, 70.f}};
    level.race.opponentStart = {-200.f, 70.f, -300.f};
    // The first five waypoints repeat the gate positions, and the sixth leads the opponent back
    // round. The lists are separate, so a moved gate needs its waypoint moved too.
    level.race.opponentLoop = {{0.f, 70.f, 1000.f}, {200.f, 90.f, 1500.f}, {500.f, 110.f, 1950.f},
                               {900.f, 110.f, 2300.f}, {1300.f, 100.f, 2500.f}, {1500.f, 90.f, 1200.f}};
    level.race.opponentSpeed = 24.f;
    level.environment = LevelDesign::Environment::Evening;
    return level;
}

LevelDesign ridgeLanding() {
    LevelDesign level;
    level.title = "Ridge Landing";
    level.objective = "Fly to Ridge Field, lower the gear and land. Come to a stop on the runway.";
    level.timeLimit = 240;
    level.cash = 700;
    level.spawn = onHomeRunway();
    // The landing is the one objective here; the far runway is centred at x 1400, z 3000.
    level.landing = true;
    level.environment = LevelDesign::Environment::Overcast;
    return level;
}

LevelDesign groundStrike() {
    LevelDesign level;
    level.title = "Ground Strike";
    level.objective = "Destroy the three marked fuel depots beyond the ridge.";
    level.timeLimit = 240;
    level.cash = 800;
    level.spawn = onHomeRunway();
    // Height 0 is the level of the valley floor, which the terrain keeps flat within 400 m of the
    // line between the airfields; the first depot lies about 302 m from that line.
    level.groundTargets = {{600.f, 0.f, 2000.f}, {750.f, 0.f, 2150.f}, {500.f, 0.f, 2300.f}};
    return level;
}

LevelDesign canyonRace() {
    LevelDesign level;
    level.title = "Canyon Race";
    level.objective = "A faster rival this time: seven gates through the canyon. Stay ahead!";
    level.timeLimit = 240;
    level.cash = 900;
    level.spawn = onHomeRunway();
    // Negative headings turn towards -X: the course bends left until -90 faces straight along -X
    // and -170 points almost back the way it came.
    level.race.gates = {{{0.f, 60.f, 900.f}, 0.f},      {{-300.f, 80.f, 1400.f}, -30.f},
                        {{-700.f, 100.f, 1800.f}, -45.f}, {{-1100.f, 110.f, 2100.f}, -60.f},
                        {{-1500.f, 100.f, 2200.f}, -90.f}, {{-1900.f, 90.f, 2000.f}, -120.f},
                        {{-2100.f, 80.f, 1500.f}, -170.f}};
    level.race.opponentStart = {200.f, 60.f, -500.f};
    // Seven waypoints on the gates, then one at x -1200, z 400 for the way back to the first.
    level.race.opponentLoop = {{0.f, 60.f, 900.f},      {-300.f, 80.f, 1400.f},  {-700.f, 100.f, 1800.f},
                               {-1100.f, 110.f, 2100.f}, {-1500.f, 100.f, 2200.f}, {-1900.f, 90.f, 2000.f},
                               {-2100.f, 80.f, 1500.f},  {-1200.f, 80.f, 400.f}};
    // Metres per second, against 24 in Sky Race.
    level.race.opponentSpeed = 28.f;
    level.environment = LevelDesign::Environment::Evening;
    return level;
}

LevelDesign firstDogfight() {
    LevelDesign level;
    level.title = "Dogfight";
    level.objective = "Two enemy fighters are over the valley. Shoot them both down.";
    level.timeLimit = 300;
    level.cash = 1000;
    level.spawn = onHomeRunway();
    // Enemies alone make hasCombat() true, and each counts as one objective, so this level has
    // two.
    level.enemyAircraft = {{300.f, 250.f, 2200.f}, {-300.f, 280.f, 2400.f}};
    level.environment = LevelDesign::Environment::Overcast;
    return level;
}

LevelDesign longHaul() {
    LevelDesign level;
    level.title = "Long Haul";
    level.objective = "Fly the survey rings up the valley, then land at Ridge Field.";
    level.timeLimit = 300;
    level.cash = 1100;
    level.spawn = onHomeRunway();
    // With the landing there are four objectives to three checkpoints, so
    // lastCheckpointEndsLevel() is false and the last ring leaves the landing still to do.
    level.checkpoints = {{-200.f, 90.f, 1100.f}, {-400.f, 130.f, 1900.f}, {200.f, 150.f, 2600.f}};
    level.landing = true;
    level.environment = LevelDesign::Environment::Evening;
    return level;
}

LevelDesign convoyHunt() {
    LevelDesign level;
    level.title = "Convoy Hunt";
    level.objective = "Destroy the two supply trucks and the fighter that guards them.";
    level.timeLimit = 300;
    level.cash = 1300;
    level.spawn = onHomeRunway();
    // Two trucks and one fighter add up to three objectives; the fighter is placed 300 up and 400
    // short of the first truck.
    level.groundTargets = {{-800.f, 0.f, 2400.f}, {-950.f, 0.f, 2550.f}};
    level.enemyAircraft = {{-800.f, 300.f, 2000.f}};
    level.environment = LevelDesign::Environment::Overcast;
    return level;
}

LevelDesign aceOfTheSkies() {
    LevelDesign level;
    level.title = "Ace of the Skies";
    level.objective = "The enemy squadron is here. Down all three fighters to become the ace of the skies.";
    level.timeLimit = 360;
    level.cash = 1600;
    level.spawn = onHomeRunway();
    // One fighter ahead and two behind it, 500 to either side and a little higher.
    level.enemyAircraft = {{0.f, 300.f, 2500.f}, {500.f, 320.f, 2700.f}, {-500.f, 340.f, 2700.f}};
    level.environment = LevelDesign::Environment::Evening;
    return level;
}

std::vector<LevelDesign> buildLevels() {
    std::vector<LevelDesign> levels = {firstFlight(),  valleyRings(),   skyRace(),   ridgeLanding(), groundStrike(),
                                       canyonRace(),   firstDogfight(), longHaul(),  convoyHunt(),   aceOfTheSkies()};
    // Keys run from LevelStars1 to LevelStars10 by position. Swapping two levels would swap their
    // keys, and stars saved under a key would then belong to the other level, so new levels are
    // best added at the end.
    for (size_t i = 0; i < levels.size(); ++i) levels[i].starKey = "LevelStars" + std::to_string(i + 1);
    return levels;
}

} // namespace

const std::vector<LevelDesign>& levelDesigns() {
    // Built once and const, so callers may keep references to a level.
    static const std::vector<LevelDesign> levels = buildLevels();
    return levels;
}
