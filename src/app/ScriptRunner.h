#pragma once

#include "app/ScriptCommand.h"

#include <optional>
#include <string>

namespace app {

// Feeds a parsed script to the running game, one command after another, and
// stops at the first expectation that does not hold.
class ScriptRunner {
public:
    // The first command whose expectation did not hold.
    struct Failure {
        int line = 0;
        std::string command;
        std::string found;

        // "line 7: expect scene Garage: the active scene is startMenu"
        std::string message() const;
    };

    explicit ScriptRunner(const ScriptContext& context) : context_(context) {}

    // nullopt when every expectation held.
    std::optional<Failure> run(const Script& script);

private:
    ScriptContext context_;
};

} // namespace app
