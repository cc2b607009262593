#include "platform/core/DataDirectories.h"

#include <cstdlib>
#include <sstream>
#include <string>

namespace engine {

namespace {
// The base-directory rules count a relative path as no path at all.
bool usable(const std::filesystem::path& folder) { return folder.is_absolute(); }

const char* environment(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}
} // namespace

std::optional<std::filesystem::path> DataDirectories::home() {
    const char* dataHome = environment("XDG_DATA_HOME");
    if (dataHome && usable(dataHome)) return std::filesystem::path(dataHome);
    if (const char* userHome = environment("HOME")) return std::filesystem::path(userHome) / ".local" / "share";
    return std::nullopt;
}

std::vector<std::filesystem::path> DataDirectories::shared() {
    const char* listed = environment("XDG_DATA_DIRS");
    std::istringstream folders(listed ? listed : "/usr/local/share:/usr/share");
    std::vector<std::filesystem::path> result;
    for (std::string folder; std::getline(folders, folder, ':');)
        if (usable(folder)) result.emplace_back(folder);
    return result;
}

std::optional<std::filesystem::path> DataDirectories::find(const std::filesystem::path& relative) {
    std::vector<std::filesystem::path> folders = shared();
    if (auto own = home()) folders.insert(folders.begin(), *own);
    for (const auto& folder : folders) {
        std::error_code ignored;
        if (std::filesystem::is_regular_file(folder / relative, ignored)) return folder / relative;
    }
    return std::nullopt;
}

} // namespace engine
