// Resident memory of the real game, each run from a fresh store: headless, the bot
// flying level one; and in the window at Medium quality, level one in flight at
// 1280x720. The window case needs a display:
// SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1280x720x24" build/release/bench/memory_bench
#include "../tests/platform/prefs/ScratchFolder.h"

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

extern char** environ;

namespace {

// What one run of the game used, in MB.
struct Footprint {
    double peak = 0;     // the high-water mark over the whole run
    double largest = 0;  // the largest resident size sampled while it ran
    double settled = 0;  // the median resident size over the run's second half, loading long done
    bool succeeded = false;
};

constexpr double kilobytesPerMegabyte = 1024.0;

// A field of /proc/PID/status such as "VmRSS:", in MB; nothing once the process is gone.
std::optional<double> statusMegabytes(pid_t pid, std::string_view field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / kilobytesPerMegabyte;
    return std::nullopt;
}

// The parent's environment with the log sent into the scratch folder, so the player's own log stays untouched.
std::vector<std::string> childEnvironment(const ScratchFolder& folder) {
    std::vector<std::string> variables{"XDG_STATE_HOME=" + folder.path().string()};
    for (char** variable = environ; *variable; ++variable)
        if (!std::string_view(*variable).starts_with("XDG_STATE_HOME=")) variables.emplace_back(*variable);
    return variables;
}

std::vector<char*> pointersTo(std::vector<std::string>& words) {
    std::vector<char*> pointers;
    for (auto& word : words) pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Runs the game with these arguments, sampling its resident size until it exits.
Footprint runGame(const ScratchFolder& folder, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), FLIGHTGAME_PROGRAM);
    auto environment = childEnvironment(folder);
    auto argv = pointersTo(arguments);
    auto envp = pointersTo(environment);
    pid_t pid = 0;
    if (posix_spawn(&pid, FLIGHTGAME_PROGRAM, nullptr, nullptr, argv.data(), envp.data()) != 0) return {};
    Footprint footprint;
    std::vector<double> samples;
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, WNOHANG, &usage) == 0) {
        if (auto resident = statusMegabytes(pid, "VmRSS:")) samples.push_back(*resident);
        if (auto peak = statusMegabytes(pid, "VmHWM:")) footprint.peak = std::max(footprint.peak, *peak);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!samples.empty()) {
        footprint.largest = *std::max_element(samples.begin(), samples.end());
        auto half = samples.begin() + std::ptrdiff_t(samples.size() / 2);
        auto middle = half + std::distance(half, samples.end()) / 2;
        std::nth_element(half, middle, samples.end());
        footprint.settled = *middle;
    }
    // The kernel's own count of the peak, which also sees the last moments between two samples.
    footprint.peak = std::max(footprint.peak, double(usage.ru_maxrss) / kilobytesPerMegabyte);
    footprint.succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return footprint;
}

void report(benchmark::State& state, const Footprint& footprint) {
    if (!footprint.succeeded) {
        state.SkipWithError("the game did not finish its run");
        return;
    }
    state.counters["peak_MB"] = footprint.peak;
    state.counters["rss_MB"] = footprint.largest;
    state.counters["settled_MB"] = footprint.settled;
}

void BM_HeadlessBotLevelOne(benchmark::State& state) {
    for (auto _ : state) {
        const ScratchFolder folder;
        report(state, runGame(folder, {"--prefs", (folder / "prefs.db").string(), "--headless", "--bot", "--level", "0"}));
    }
}

// Straight into level one, through the briefing, off the runway and into the climb: 15 s of game time.
constexpr const char* flightScript = R"(expect scene level
wait 4
press Canvas/ObjectiveMenu/OkButton
expect active Canvas/PlaneControls
axis Throttle 1
wait 8
axis Pitch 0.3
wait 2
axis Pitch 0
wait 1
expect active Canvas/PlaneControls
)";

void BM_WindowMediumLevelOne(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("the window needs a display: run under xvfb-run -a -s \"-screen 0 1280x720x24\"");
        return;
    }
    for (auto _ : state) {
        const ScratchFolder folder;
        const std::string prefs = (folder / "prefs.db").string();
        const std::string script = (folder / "flight.txt").string();
        std::ofstream(script) << flightScript;
        if (!runGame(folder, {"--prefs", prefs, "prefs", "set", "Quality", "int", "1"}).succeeded) {
            state.SkipWithError("cannot store the Medium quality");
            return;
        }
        report(state, runGame(folder, {"--prefs", prefs, "--scene", "level", "--script", script, "--window", "1280x720"}));
    }
}

} // namespace

BENCHMARK(BM_HeadlessBotLevelOne)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_WindowMediumLevelOne)->Iterations(1)->Unit(benchmark::kSecond);

BENCHMARK_MAIN();
