#pragma once

#include "platform/core/Engine.h"

#include <ostream>

namespace app {

// One shooter mission played by the bot from a fresh scene: the difficulty stored and the
// mission chosen as the shooter's level select would (locks ignored), then frames until
// it is won or failed.
class ShooterRun {
public:
    ShooterRun(engine::Engine& engine, int levelNumber, int difficulty, float frameSeconds)
        : engine_(engine), levelNumber_(levelNumber), difficulty_(difficulty), frameSeconds_(frameSeconds) {}

    // 0 when won, 1 when failed or undecided; what happened goes to `out`.
    int play(std::ostream& out);

private:
    void chooseMission() const;

    engine::Engine& engine_;
    int levelNumber_;
    int difficulty_;
    float frameSeconds_;
};

} // namespace app
