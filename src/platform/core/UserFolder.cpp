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
    if (const char* set = environment(variable)) return std::filesystem::path(set);
    if (const char* home = environment("HOME")) return std::filesystem::path(home) / underHome;
    return std::nullopt;
}

} // namespace engine
