#pragma once

#include "app/ScriptCommand.h"

#include <istream>
#include <string>
#include <variant>

namespace app {

// Reads a whole script before anything runs, so a typo on the last line stops
// the run before the first frame.
class ScriptParser {
public:
    // The first malformed line.
    struct Problem {
        int line = 0;
        std::string problem;
    };

    static std::variant<Script, Problem> parse(std::istream& in);
};

} // namespace app
