#pragma once

#include "platform/core/Engine.h"
#include "platform/core/Ref.h"

#include <ostream>

namespace app {

class ShooterPilot;

// The bot in the soldier's boots in the shooter scene that is open, frame after frame until
// the mission is decided or `seconds` of game time have gone. The bot's own runs and the
// script's `fight` both go through here.
class ShooterFight {
public:
    ShooterFight(engine::Engine& engine, float frameSeconds) : engine_(engine), frameSeconds_(frameSeconds) {}

    // The pilot as it ended; null if the scene took it away.
    engine::Ref<ShooterPilot> fight(float seconds, std::ostream* narration);

private:
    engine::Engine& engine_;
    float frameSeconds_;
};

} // namespace app
