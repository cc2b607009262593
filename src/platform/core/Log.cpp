#include "platform/core/Log.h"

#include "platform/core/LogFile.h"
#include "platform/core/Statics.h"
#include "platform/core/UserFolder.h"

#include <cstdio>
#include <memory>

namespace engine {

namespace {
struct LogState {
    std::vector<std::string> lines;
    Log::Echo echo = Log::Echo::Nothing;
    std::unique_ptr<LogFile> file;
};

LogState& state() {
    static LogState s;
    return s;
}

void keep(std::vector<std::string>& lines, std::string_view text) {
    // Room for them all at once: growing by doubling would briefly hold a second, larger copy,
    // and the untouched rest of the room costs no memory until lines fill it.
    if (lines.capacity() < Log::keptLines) lines.reserve(Log::keptLines);
    // Dropping a quarter at a time keeps the cost of the move low per line.
    if (lines.size() >= Log::keptLines) lines.erase(lines.begin(), lines.begin() + std::ptrdiff_t(Log::keptLines / 4));
    lines.emplace_back(text);
}

void write(std::string_view prefix, std::string_view text, bool problem) {
    auto& s = state();
    keep(s.lines, text);
    if (s.file) s.file->write(prefix, text);
    if (s.echo == Log::Echo::Everything || (problem && s.echo == Log::Echo::Problems))
        std::fprintf(stderr, "%.*s%.*s\n", int(prefix.size()), prefix.data(), int(text.size()), text.data());
}

[[maybe_unused]] const bool registered = Statics::onReset([] { state().lines.clear(); });
} // namespace

void Log::info(std::string_view text) { write("", text, false); }
void Log::warning(std::string_view text) { write("warning: ", text, true); }
void Log::error(std::string_view text) { write("error: ", text, true); }

const std::vector<std::string>& Log::lines() { return state().lines; }

bool Log::contains(std::string_view text) {
    for (const auto& line : state().lines)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

void Log::clear() { state().lines.clear(); }
void Log::setEcho(Echo echo) { state().echo = echo; }

bool Log::writeTo(const std::filesystem::path& file, std::uintmax_t maxBytes) {
    auto opened = std::make_unique<LogFile>(file, maxBytes);
    if (!opened->isOpen()) return false;
    state().file = std::move(opened);
    return true;
}

void Log::stopWriting() { state().file.reset(); }

std::filesystem::path Log::defaultFile() {
    const auto folder = userFolder("XDG_STATE_HOME", ".local/state");
    return folder ? *folder / "flightgame" / "flightgame.log" : std::filesystem::path();
}

} // namespace engine
