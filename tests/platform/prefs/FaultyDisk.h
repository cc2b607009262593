#pragma once

#include <sqlite3.h>

// How a failing disk answers SQLite; SQLITE_OK passes the call through.
struct DiskFault {
    const char* name;
    int write = SQLITE_OK;         // every write to a file
    int growShared = SQLITE_OK;    // creating or growing the -shm index
    int openLog = SQLITE_OK;       // opening the -wal log
};

inline constexpr DiskFault fullDisk{"full disk", SQLITE_FULL, SQLITE_IOERR_SHMSIZE, SQLITE_OK};
inline constexpr DiskFault failingDisk{"I/O error", SQLITE_IOERR_WRITE, SQLITE_IOERR_SHMMAP, SQLITE_OK};
inline constexpr DiskFault unwritableLog{"unwritable -wal and -shm", SQLITE_OK, SQLITE_READONLY_CANTINIT,
                                         SQLITE_CANTOPEN};

// While it lives, every SQLite file opened goes through a VFS over the default one
// that answers as `fault` says from fail() on; heal() lets calls through again.
// Runs as root too, where file modes stop no write. On leaving it closes the
// stored settings (opens a store in memory) before the VFS goes.
class FaultyDisk {
public:
    FaultyDisk();
    ~FaultyDisk();
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;

    void fail(const DiskFault& fault);
    void heal();
};
