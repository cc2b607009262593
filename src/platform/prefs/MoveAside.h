#pragma once

#include <filesystem>

namespace engine {

// Renames an unusable stored settings file (and its SQLite -wal and -shm) to
// "<name>.corrupt-<local time>", with "-2", "-3" ... when that name is taken; an
// existing file is never replaced. Returns the new name; throws PrefsError when
// the file cannot be moved. The caller holds the folder's lock.
std::filesystem::path moveAside(const std::filesystem::path& path);

} // namespace engine
