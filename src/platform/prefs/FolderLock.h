#pragma once

#include <filesystem>

namespace engine {

// An exclusive lock on a folder, held while one process decides what the stored
// settings file in it is and moves it aside, so two starting games never both
// judge and move the same file. Every opener takes it; it is released when the
// lock goes out of scope (or the process ends).
class FolderLock {
public:
    // Waits for the lock; throws PrefsError when the folder cannot be locked.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor_;
};

} // namespace engine
