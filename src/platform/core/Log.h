#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The platform log: plain lines. The latest lines are kept so tests and scripts can look
// for them; the programs also write every line to a log file and echo to the terminal.
class Log {
public:
    // What reaches stderr: nothing (tests), warnings and errors (players), or every line.
    enum class Echo { Nothing, Problems, Everything };
    // Several behaviours log every frame: older lines give way past this many.
    static constexpr size_t keptLines = 20000;

    static void info(std::string_view text);
    static void warning(std::string_view text);
    static void error(std::string_view text);

    static const std::vector<std::string>& lines();
    static bool contains(std::string_view text);
    static void clear();
    static void setEcho(Echo echo);
    // Every later line is appended to this file too; past maxBytes it is moved to "<file>.1"
    // (replacing the older one) and started afresh. False when the file cannot be opened.
    static bool writeTo(const std::filesystem::path& file, std::uintmax_t maxBytes);
    static void stopWriting();
    // $XDG_STATE_HOME/flightgame/flightgame.log, or under ~/.local/state; empty with neither.
    static std::filesystem::path defaultFile();
};

} // namespace engine
