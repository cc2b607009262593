#pragma once

#include "platform/core/Engine.h"
#include "platform/core/Ref.h"

#include <ostream>

namespace app {

class BotPilot;

// The bot at the controls of the level scene that is open, frame after frame until the
// level is decided or long past its time limit. The bot's own runs and the script's
// `fly` both go through here.
class BotFlight {
public:
    BotFlight(engine::Engine& engine, float frameSeconds) : engine_(engine), frameSeconds_(frameSeconds) {}

    // The pilot as it ended; null if the scene took it away. Without `claimsReward` the
    // level counts as won once the complete screen shows, and the claim is left to the caller.
    engine::Ref<BotPilot> fly(bool claimsReward, std::ostream* narration);

private:
    engine::Engine& engine_;
    float frameSeconds_;
};

} // namespace app
