/*
 * Chooses between a shooter mission, a demo and a single level from the command line, and passes
 * the run's status back as the result. Flight levels, in the demo or alone, go through
 * playLevel(), which builds a new LevelRun each time.
 */
#include "app/bot/FlightBot.h"

#include "app/bot/LevelRun.h"
#include "app/bot/ShooterRun.h"
#include "content/LevelDesigns.h"
#include "game/StoredKeys.h"
#include "platform/prefs/PlayerPrefs.h"

#include <algorithm>

namespace app {

namespace {

// The highest level the store has opened, inside the game's levels.
int storedProgress() {
    const int level = engine::PlayerPrefs::getInt(StoredKeys::level, 0);
    // Keeps the index valid for levelDesigns(): with 10 levels, a stored 12 becomes 9 and a stored
    // -1 becomes 0.
    return std::clamp(level, 0, int(levelDesigns().size()) - 1);
}

} // namespace

int FlightBot::play(engine::Engine& engine, const CommandLine& commandLine, std::ostream& out, std::ostream& /*err*/) {
    // Tested first, so the shooter flag wins when the demo flag is set too.
    if (commandLine.shooter) return playShooter(engine, commandLine, out);
    const int aircraft = commandLine.aircraft.value_or(0);
    if (commandLine.demo) return playDemo(engine, commandLine.level.value_or(storedProgress()), aircraft, out);
    return playLevel(engine, commandLine.level.value_or(0), aircraft, out);
}

int FlightBot::playShooter(engine::Engine& engine, const CommandLine& commandLine, std::ostream& out) const {
    // Shooter missions count from 1, unlike the flight levels, hence the different default.
    return ShooterRun(engine, commandLine.level.value_or(1), commandLine.difficulty.value_or(0), frameSeconds_).play(out);
}

int FlightBot::playLevel(engine::Engine& engine, int levelIndex, int aircraftIndex, std::ostream& out) const {
    return LevelRun(engine, levelIndex, aircraftIndex, frameSeconds_).play(out);
}

// Stops at the first level it loses.
int FlightBot::playDemo(engine::Engine& engine, int firstLevel, int aircraftIndex, std::ostream& out) const {
    out << "demo: the bot flies the levels from level " << firstLevel << '\n';
    for (int level = firstLevel; level < int(levelDesigns().size()); ++level) {
        // Any status but 0 ends the demo and becomes its own status, so the closing line is
        // printed only after every level returned 0.
        if (const int status = playLevel(engine, level, aircraftIndex, out); status != 0) return status;
    }
    out << "demo: done\n";
    return 0;
}

} // namespace app
