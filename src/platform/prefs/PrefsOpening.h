#pragma once

namespace engine {

// Whose folder the store sits in decides what becomes of a file there that is not a store.
enum class PrefsPlace {
    OwnFolder,  // the game's own data folder: anything unusable there is moved aside
    Named,      // a path the player named: a file that is not a store is refused and left alone
};

// What opening may do to the file.
enum class PrefsAccess {
    Write,     // creates the store where there is none, moves an unusable file aside
    ReadOnly,  // creates, converts and moves nothing; no store reads as an empty one
};

struct PrefsOpening {
    PrefsPlace place = PrefsPlace::OwnFolder;
    PrefsAccess access = PrefsAccess::Write;
};

} // namespace engine
