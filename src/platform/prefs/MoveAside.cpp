#include "platform/prefs/MoveAside.h"

#include "platform/prefs/PrefsError.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

namespace engine {

namespace {

namespace fs = std::filesystem;

std::string timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

[[noreturn]] void cannotMove(const fs::path& from) {
    throw PrefsError("Cannot move the unusable stored settings file " + from.string() + " aside: " +
                     std::strerror(errno));
}

// False when `to` is taken.
bool renameWithoutReplacing(const fs::path& from, const fs::path& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno == EEXIST) return false;
    if (errno != EINVAL) cannotMove(from);
    // A file system without no-replace renames: a hard link refuses a taken name as well.
    if (link(from.c_str(), to.c_str()) != 0) {
        if (errno == EEXIST) return false;
        cannotMove(from);
    }
    if (unlink(from.c_str()) != 0) cannotMove(from);
    return true;
}

fs::path companion(const fs::path& path, const char* suffix) {
    fs::path named = path;
    named += suffix;
    return named;
}

// The log goes along, so the moved file opens with its last commits and the fresh
// store does not replay a stranger's log.
void moveCompanions(const fs::path& path, const fs::path& aside) {
    for (const char* suffix : {"-wal", "-shm"}) {
        const fs::path from = companion(path, suffix);
        std::error_code missing;
        if (!fs::exists(fs::symlink_status(from, missing))) continue;
        if (!renameWithoutReplacing(from, companion(aside, suffix))) {
            errno = EEXIST;
            cannotMove(from);
        }
    }
}

} // namespace

fs::path moveAside(const fs::path& path) {
    const std::string base = path.string() + ".corrupt-" + timestamp();
    for (int copy = 1;; ++copy) {
        const fs::path aside = copy == 1 ? fs::path(base) : fs::path(base + "-" + std::to_string(copy));
        if (!renameWithoutReplacing(path, aside)) continue;
        moveCompanions(path, aside);
        return aside;
    }
}

} // namespace engine
