#pragma once

#include <filesystem>
#include <optional>

namespace engine {

// A per-user folder of the XDG layout: $variable when set to an absolute path, else
// ~/underHome; none without either.
std::optional<std::filesystem::path> userFolder(const char* variable, const char* underHome);

} // namespace engine
