/*
 * Holds an flock on the folder's own descriptor from construction to destruction, so no lock file
 * is needed.
 */
#include "platform/prefs/FolderLock.h"

#include "platform/prefs/PrefsError.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {

namespace {
[[noreturn]] void cannotLock(const std::filesystem::path& folder) {
    throw PrefsError("Cannot lock the stored settings folder " + folder.string() + ": " + std::strerror(errno));
}
} // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) {
    // The parent of a bare file name is empty, which means the current folder.
    const std::filesystem::path named = folder.empty() ? "." : folder;
    descriptor_ = open(named.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0) cannotLock(named);
    int result;
    while ((result = flock(descriptor_, LOCK_EX)) != 0 && errno == EINTR) {
    }
    if (result == 0) return;
    // The destructor does not run when a constructor throws, so the descriptor is closed here;
    // close may overwrite the errno that the message needs.
    const int error = errno;
    close(descriptor_);
    errno = error;
    cannotLock(named);
}

FolderLock::~FolderLock() { close(descriptor_); }

} // namespace engine
