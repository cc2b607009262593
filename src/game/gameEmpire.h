#pragma once

#include <string>
#include <vector>

// The per-level data of the flight game: both lists are indexed by the 0-based level index.
class gameEmpire {
public:
    std::vector<int> levelTimes;               // seconds allowed for each level
    std::vector<std::string> levelObjectives;  // briefing text of each level
};
