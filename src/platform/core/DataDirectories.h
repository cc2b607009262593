#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace engine {

// Where the freedesktop base-directory rules keep the player's data and the
// system's shared data, so an installed game works from any prefix.
class DataDirectories {
public:
    // $XDG_DATA_DIRS in order, else /usr/local/share and /usr/share; relative
    // entries are ignored, as the rules ask.
    static std::vector<std::filesystem::path> shared();
    // `relative` in the first of the player's data folder ($XDG_DATA_HOME) and
    // shared() that has it.
    static std::optional<std::filesystem::path> find(const std::filesystem::path& relative);
};

} // namespace engine
