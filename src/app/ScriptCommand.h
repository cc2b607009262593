#pragma once

#include "platform/core/Engine.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace app {

// What a command runs against.
struct ScriptContext {
    engine::Engine& engine;
    float frameSeconds;
};

// One line of a script, checked and ready to run.
struct ScriptCommand {
    // Runs the command; returns what was found when an expectation did not hold.
    using Action = std::function<std::optional<std::string>(const ScriptContext& context)>;

    int line = 0;
    std::string text;  // the line as written, for messages
    Action action;
};

using Script = std::vector<ScriptCommand>;

} // namespace app
