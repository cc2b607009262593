#pragma once

#include "platform/core/Engine.h"

#include <ostream>

struct LevelDesign;

namespace app {

class BotPilot;

// One level flown by the bot from a fresh level scene: the level and the starter aircraft
// handed over as level selection and the hangar would, then frames until it is won and
// claimed, lost, or long past its time limit.
class LevelRun {
public:
    LevelRun(engine::Engine& engine, int levelIndex, float frameSeconds)
        : engine_(engine), levelIndex_(levelIndex), frameSeconds_(frameSeconds) {}

    // 0 when won, claimed and paid into the store file, else 1; what happened goes to `out`.
    int play(std::ostream& out);
    // What the hangar's play control hands over for the starter, its stats seeded on first use.
    static void chooseStarterAircraft();

private:
    void openLevelScene();
    int reportWin(const BotPilot& pilot, std::ostream& out) const;

    engine::Engine& engine_;
    int levelIndex_;
    float frameSeconds_;
};

} // namespace app
