#pragma once

#include "app/CommandLine.h"
#include "platform/core/Engine.h"

namespace app {

// Flies for the player in --bot and --demo runs (at --level when given). The
// flight levels register one with the HeadlessRunner.
class Bot {
public:
    virtual ~Bot() = default;
    // Once the start scene has loaded, before the script's first command: set up
    // whatever flies (behaviours the frames then drive).
    virtual void takeOver(engine::Engine& engine, const CommandLine& commandLine) = 0;
};

} // namespace app
