#pragma once

#include "platform/prefs/PrefsOpening.h"

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

// `flightgame prefs list|get|set|reset` on the store at `store`, a path the player
// named (--prefs) or the game's own. `args` are the words after "prefs", e.g.
// {"set", "PLAYER_CASH", "int", "1700"}. Returns the exit status: 0 done; 1 key
// absent, store unusable or a write the file did not take (the store is then as it
// was); 2 bad command line or a named file that is not a store.
int runPrefsTool(const std::vector<std::string>& args, const std::filesystem::path& store, engine::PrefsPlace place,
                 std::ostream& out, std::ostream& err);
