#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

// `flightgame prefs list|get|set|reset` on the store at `store`. `args` are the
// words after "prefs", e.g. {"set", "PLAYER_CASH", "int", "1700"}. Returns the exit
// status: 0 done, 1 key absent or store unusable, 2 bad command line.
int runPrefsTool(const std::vector<std::string>& args, const std::filesystem::path& store, std::ostream& out,
                 std::ostream& err);
