#pragma once

#include "app/CommandLine.h"
#include "platform/core/Engine.h"

#include <ostream>

namespace app {

// Plays the level scene for the player in --bot and --demo runs.
class Bot {
public:
    virtual ~Bot() = default;
    // With the store open: plays what the command line asks (--level N, or --demo) and
    // returns the exit status: 0 won and claimed, 1 lost or out of time.
    // What it does goes to `out`, problems to `err`.
    virtual int play(engine::Engine& engine, const CommandLine& commandLine, std::ostream& out, std::ostream& err) = 0;
};

} // namespace app
