#pragma once

#include <map>
#include <string>

namespace engine {

// What the first network is asked with: extra key-value pairs for targeting.
struct AdRequest {
    std::map<std::string, std::string> extras;

    AdRequest& addExtra(std::string key, std::string value) {
        extras[std::move(key)] = std::move(value);
        return *this;
    }
};

} // namespace engine
