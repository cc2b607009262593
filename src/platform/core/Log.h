#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The platform log: plain lines. Every line is kept so tests and scripts can
// look for it; echoing to stderr is for the programs.
class Log {
public:
    static void info(std::string_view text);
    static void warning(std::string_view text);
    static void error(std::string_view text);

    static const std::vector<std::string>& lines();
    static bool contains(std::string_view text);
    static void clear();
    static void setEcho(bool echo);
};

} // namespace engine
