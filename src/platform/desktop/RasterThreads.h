#pragma once

#include <string>

namespace engine {

// The software GL driver draws with a pool of threads that the game's thread wakes
// together. Woken while that thread still holds the other core, two of them can be put on
// the same core and take turns on it for tens of milliseconds while the other core idles,
// which doubles the frame. Each gets a core of its own among those the game may run on;
// the driver hands out its tiles as threads come free, so a thread slowed by another
// program only draws fewer of them.
class RasterThreads {
public:
    // The names the software renderer gives its drawing threads begin with this.
    static constexpr const char* driverPrefix = "llvmpipe-";

    // Places this process's threads whose names begin with the prefix, oldest first, one
    // to a core in turn. Returns how many were placed.
    static int spreadOverCores(const std::string& namePrefix = driverPrefix);
};

} // namespace engine
