/*
 * Builds the list of data folders from the environment and returns the first regular file found in
 * them.
 */
#include "platform/core/DataDirectories.h"

#include "platform/core/UserFolder.h"

#include <cstdlib>
#include <sstream>
#include <string>

namespace engine {

std::vector<std::filesystem::path> DataDirectories::shared() {
    const char* listed = std::getenv("XDG_DATA_DIRS");
    // An empty variable counts as unset and gets the default folders.
    std::istringstream folders(listed && *listed ? listed : "/usr/local/share:/usr/share");
    std::vector<std::filesystem::path> result;
    for (std::string folder; std::getline(folders, folder, ':');)
        if (std::filesystem::path(folder).is_absolute()) result.emplace_back(folder);
    return result;
}

std::optional<std::filesystem::path> DataDirectories::find(const std::filesystem::path& relative) {
    std::vector<std::filesystem::path> folders = shared();
    // Goes in front, so a player's own file hides a shared one of the same name.
    if (auto own = userFolder("XDG_DATA_HOME", ".local/share")) folders.insert(folders.begin(), *own);
    for (const auto& folder : folders) {
        // With an error code, an unreadable folder counts as not having the file instead of
        // throwing.
        std::error_code ignored;
        if (std::filesystem::is_regular_file(folder / relative, ignored)) return folder / relative;
    }
    return std::nullopt;
}

} // namespace engine
