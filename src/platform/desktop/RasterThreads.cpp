/*
 * Pins the process's threads whose names start with a prefix to single cores, going round the
 * cores the calling thread may use. It finds them through Linux's /proc, so only threads already
 * running at the call are placed.
 */
#include "platform/desktop/RasterThreads.h"

#include <sched.h>
#include <sys/types.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

namespace engine {

namespace {

std::vector<int> allowedCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) != 0) return {};
    std::vector<int> cores;
    for (int core = 0; core < CPU_SETSIZE; ++core)
        if (CPU_ISSET(core, &set)) cores.push_back(core);
    return cores;
}

// Thread ids grow as threads are made, so their order is the pool's.
std::vector<pid_t> threadsNamed(const std::string& prefix) {
    std::vector<pid_t> threads;
    std::error_code error;
    // If the directory cannot be opened, the error code overload yields no entries and the list
    // stays empty.
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        if (std::getline(comm, name) && name.starts_with(prefix)) threads.push_back(pid_t(std::stol(task.path().filename())));
    }
    std::sort(threads.begin(), threads.end());
    return threads;
}

bool placeOn(pid_t thread, int core) {
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(core, &set);
    return sched_setaffinity(thread, sizeof set, &set) == 0;
}

} // namespace

int RasterThreads::spreadOverCores(const std::string& namePrefix) {
    const std::vector<int> cores = allowedCores();
    // One core leaves nothing to choose between.
    if (cores.size() < 2) return 0;
    int placed = 0;
    // Only a successful placement moves on to the next core. Three threads on cores 2 and 5 go to
    // 2, 5 and 2.
    for (pid_t thread : threadsNamed(namePrefix))
        if (placeOn(thread, cores[size_t(placed) % cores.size()])) ++placed;
    return placed;
}

} // namespace engine
