#pragma once

#include "platform/core/Engine.h"

#include <ostream>

struct LevelDesign;

namespace app {

class BotPilot;

// One level flown by the bot from a fresh level scene: the level and an aircraft handed
// over as level selection and the hangar would, then frames until it is won and claimed,
// lost, or long past its time limit.
class LevelRun {
public:
    LevelRun(engine::Engine& engine, int levelIndex, int aircraftIndex, float frameSeconds)
        : engine_(engine), levelIndex_(levelIndex), aircraftIndex_(aircraftIndex), frameSeconds_(frameSeconds) {}

    // 0 when won, claimed and paid into the store file, else 1; what happened goes to `out`.
    int play(std::ostream& out);
    // What the hangar's play control hands over for an owned aircraft of the catalogue:
    // its first paint and its stored stats, seeded from the catalogue on first use.
    static void chooseAircraft(int aircraftIndex);

private:
    void openLevelScene();
    void reportAircraft(std::ostream& out) const;
    int reportWin(const BotPilot& pilot, std::ostream& out) const;

    engine::Engine& engine_;
    int levelIndex_;
    int aircraftIndex_;
    float frameSeconds_;
};

} // namespace app
