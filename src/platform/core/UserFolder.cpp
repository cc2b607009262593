#include "platform/core/UserFolder.h"

#include <cstdlib>

namespace engine {

namespace {
const char* environment(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}
} // namespace

std::optional<std::filesystem::path> userFolder(const char* variable, const char* underHome) {
    // The base-directory rules count a relative path as no path at all.
    const char* set = environment(variable);
    if (set && std::filesystem::path(set).is_absolute()) return std::filesystem::path(set);
    if (const char* home = environment("HOME")) return std::filesystem::path(home) / underHome;
    return std::nullopt;
}

} // namespace engine
