/*
 * Hands the script's commands one shared context in list order; a command that returns text ends
 * the run as a Failure.
 */
#include "app/ScriptRunner.h"

namespace app {

std::string ScriptRunner::Failure::message() const { return "line " + std::to_string(line) + ": " + command + ": " + found; }

std::optional<ScriptRunner::Failure> ScriptRunner::run(const Script& script) {
    for (const ScriptCommand& command : script)
        if (auto found = command.action(context_)) return Failure{command.line, command.text, *found};
    return std::nullopt;
}

} // namespace app
