#pragma once

#include "app/Bot.h"

namespace app {

// The game's bot: one level (--bot --level N, the first level without --level), or with
// --demo the levels one after another from the store's progress (or from --level), or with
// --shooter one shooter mission (--level N, 1-based, on --difficulty D).
class FlightBot : public Bot {
public:
    explicit FlightBot(float frameSeconds) : frameSeconds_(frameSeconds) {}

    int play(engine::Engine& engine, const CommandLine& commandLine, std::ostream& out, std::ostream& err) override;

private:
    int playShooter(engine::Engine& engine, const CommandLine& commandLine, std::ostream& out) const;
    int playLevel(engine::Engine& engine, int levelIndex, std::ostream& out) const;
    int playDemo(engine::Engine& engine, int firstLevel, std::ostream& out) const;

    float frameSeconds_;
};

} // namespace app
