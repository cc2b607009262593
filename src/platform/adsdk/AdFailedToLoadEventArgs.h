#pragma once

#include <string>

namespace engine {

// Why a load came back empty.
struct AdFailedToLoadEventArgs {
    std::string message;

    std::string toString() const { return "AdFailedToLoadEventArgs(message: " + message + ")"; }
};

// What a watched rewarded video pays, as the network reports it.
struct Reward {
    std::string type = "coins";
    double amount = 1.0;
};

} // namespace engine
