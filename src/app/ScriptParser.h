#pragma once

#include "app/ScriptCommand.h"

#include <istream>
#include <string>
#include <variant>

namespace app {

// Reads a whole script before anything runs, so a typo on the last line stops
// the run before the first frame. One command a line:
//   wait SECONDS | frames N | press PATH | key down|up NAME | button down|up NAME
//   axis NAME VALUE | set pref KEY int|float|string VALUE
//   fly  (the bot flies the open level scene until the level is won or lost)
//   expect pref KEY VALUE | scene NAME | active PATH | inactive PATH | text PATH TEXT | log TEXT
// and "# comments" and blank lines, which are skipped.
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
