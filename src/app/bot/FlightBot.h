#pragma once

#include "app/Bot.h"

namespace app {

// The game's bot: one level (--bot --level N, the first level without --level), or with
// --demo the levels one after another from the store's progress (or from --level), or with
// --shooter one shooter mission (--level N, 1-based, on --difficulty D). The flight levels
// are flown in the aircraft of --aircraft K (default the starter).
class FlightBot : public Bot {
public:
    explicit FlightBot(float frameSeconds) : frameSeconds_(frameSeconds) {}

    int play(engine::Engine& engine, const CommandLine& commandLine, std::ostream& out, std::ostream& err) override;

private:
    int playShooter(engine::Engine& engine, const CommandLine& commandLine, std::ostream& out) const;
    int playLevel(engine::Engine& engine, int levelIndex, int aircraftIndex, std::ostream& out) const;
    int playDemo(engine::Engine& engine, int firstLevel, int aircraftIndex, std::ostream& out) const;

    float frameSeconds_;
};

} // namespace app
