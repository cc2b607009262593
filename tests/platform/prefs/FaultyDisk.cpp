/*
 * Puts a VFS in front of SQLite's default one and makes chosen calls fail. open() places a wrapper
 * before the real file, and the table of methods forwards each call to that inner file unless the
 * active fault holds an error code for it. The fault is one shared variable, so fail() and heal()
 * also act on files that are already open.
 */
#include "FaultyDisk.h"

#include "platform/prefs/PlayerPrefs.h"

namespace {

DiskFault active{"healthy"};
// Null until the first FaultyDisk is made; after that, both VFS variables are filled and are used
// again by later ones.
sqlite3_vfs* healthy = nullptr;
sqlite3_vfs faulty{};

// The healthy VFS's file sits right behind ours in the block SQLite allocates.
struct File {
    // Must come first: SQLite passes a sqlite3_file pointer, and the casts in this code treat the
    // same address as a File.
    sqlite3_file base;
    sqlite3_file* inner;
};

sqlite3_file* inner(sqlite3_file* file) { return reinterpret_cast<File*>(file)->inner; }
const sqlite3_io_methods& methodsOf(sqlite3_file* file) { return *inner(file)->pMethods; }

int close(sqlite3_file* f) { return methodsOf(f).xClose(inner(f)); }
int read(sqlite3_file* f, void* data, int n, sqlite3_int64 at) { return methodsOf(f).xRead(inner(f), data, n, at); }
int write(sqlite3_file* f, const void* data, int n, sqlite3_int64 at) {
    // Fails before the inner file is called, so no part of the data is written.
    if (active.write != SQLITE_OK) return active.write;
    return methodsOf(f).xWrite(inner(f), data, n, at);
}
int truncate(sqlite3_file* f, sqlite3_int64 size) { return methodsOf(f).xTruncate(inner(f), size); }
int sync(sqlite3_file* f, int flags) { return methodsOf(f).xSync(inner(f), flags); }
int fileSize(sqlite3_file* f, sqlite3_int64* size) { return methodsOf(f).xFileSize(inner(f), size); }
int lock(sqlite3_file* f, int level) { return methodsOf(f).xLock(inner(f), level); }
int unlock(sqlite3_file* f, int level) { return methodsOf(f).xUnlock(inner(f), level); }
int checkReservedLock(sqlite3_file* f, int* out) { return methodsOf(f).xCheckReservedLock(inner(f), out); }
int fileControl(sqlite3_file* f, int op, void* arg) { return methodsOf(f).xFileControl(inner(f), op, arg); }
int sectorSize(sqlite3_file* f) { return methodsOf(f).xSectorSize(inner(f)); }
int deviceCharacteristics(sqlite3_file* f) { return methodsOf(f).xDeviceCharacteristics(inner(f)); }
int shmMap(sqlite3_file* f, int region, int size, int extend, void volatile** memory) {
    // Without extend, SQLite only asks for a region that may already exist, and that still goes
    // through.
    if (extend && active.growShared != SQLITE_OK) return active.growShared;
    return methodsOf(f).xShmMap(inner(f), region, size, extend, memory);
}
int shmLock(sqlite3_file* f, int offset, int n, int flags) { return methodsOf(f).xShmLock(inner(f), offset, n, flags); }
void shmBarrier(sqlite3_file* f) { methodsOf(f).xShmBarrier(inner(f)); }
int shmUnmap(sqlite3_file* f, int deleteFlag) { return methodsOf(f).xShmUnmap(inner(f), deleteFlag); }
int fetch(sqlite3_file* f, sqlite3_int64 at, int n, void** out) { return methodsOf(f).xFetch(inner(f), at, n, out); }
int unfetch(sqlite3_file* f, sqlite3_int64 at, void* page) { return methodsOf(f).xUnfetch(inner(f), at, page); }

// Filled by position, so the order must be that of sqlite3_io_methods. Version 3 tells SQLite that
// the entries up to fetch and unfetch are present.
const sqlite3_io_methods methods{
    3,        close,      read,        write,    truncate, sync,   fileSize,
    lock,     unlock,     checkReservedLock,     fileControl,      sectorSize,
    deviceCharacteristics, shmMap,     shmLock,  shmBarrier,       shmUnmap, fetch, unfetch,
};

int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    // Null methods tell SQLite there is nothing to close, which must hold when the log's open is
    // refused below.
    file->pMethods = nullptr;
    if ((flags & SQLITE_OPEN_WAL) && active.openLog != SQLITE_OK) return active.openLog;
    auto* self = reinterpret_cast<File*>(file);
    self->inner = reinterpret_cast<sqlite3_file*>(self + 1);
    const int code = healthy->xOpen(healthy, name, self->inner, flags, outFlags);
    // SQLite calls xClose after a failed open too if methods are set. Ours are therefore set
    // exactly when the inner file has some to forward to.
    if (self->inner->pMethods) file->pMethods = &methods;
    return code;
}

} // namespace

FaultyDisk::FaultyDisk() {
    if (!healthy) {
        healthy = sqlite3_vfs_find(nullptr);
        // The copy keeps the other entries of the healthy VFS, so deleting files or checking
        // access is not intercepted.
        faulty = *healthy;
        faulty.zName = "faulty-disk";
        // SQLite allocates this many bytes per file, so it has to cover the wrapper and the inner
        // file. With 64-bit pointers the wrapper takes 16 bytes and the inner file starts at byte
        // 16.
        faulty.szOsFile = int(sizeof(File)) + healthy->szOsFile;
        faulty.xOpen = open;
    }
    // The 1 makes it the default, so it serves every later open that names no VFS.
    sqlite3_vfs_register(&faulty, 1);
}

FaultyDisk::~FaultyDisk() {
    // Healed first, so that what SQLite still writes while the store closes goes through.
    heal();
    sqlite3_vfs_unregister(&faulty);
    // The files it opened keep working through it: its methods outlive the registration.
    engine::PlayerPrefs::openInMemory();
}

void FaultyDisk::fail(const DiskFault& fault) { active = fault; }
void FaultyDisk::heal() { active = DiskFault{"healthy"}; }
