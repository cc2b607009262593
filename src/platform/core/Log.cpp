#include "platform/core/Log.h"

#include "platform/core/Statics.h"

#include <cstdio>

namespace engine {

namespace {
struct LogState {
    std::vector<std::string> lines;
    bool echo = false;
};

LogState& state() {
    static LogState s;
    return s;
}

void write(std::string_view prefix, std::string_view text) {
    auto& s = state();
    s.lines.emplace_back(text);
    if (s.echo) std::fprintf(stderr, "%.*s%.*s\n", int(prefix.size()), prefix.data(), int(text.size()), text.data());
}

[[maybe_unused]] const bool registered = Statics::onReset([] { state().lines.clear(); });
} // namespace

void Log::info(std::string_view text) { write("", text); }
void Log::warning(std::string_view text) { write("warning: ", text); }
void Log::error(std::string_view text) { write("error: ", text); }

const std::vector<std::string>& Log::lines() { return state().lines; }

bool Log::contains(std::string_view text) {
    for (const auto& line : state().lines)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

void Log::clear() { state().lines.clear(); }
void Log::setEcho(bool echo) { state().echo = echo; }

} // namespace engine
