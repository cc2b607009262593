#pragma once

#include <string>
#include <vector>

// The shooter missions' own texts (the flight levels keep theirs in gameEmpire).
class ShooterTexts {
public:
    std::vector<std::string> briefings;  // by level number - 1
    std::string won;
    std::string failed;
};
