#pragma once

#include "platform/prefs/PrefsEntry.h"
#include "platform/prefs/PrefsError.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The game's stored settings. Reads come from memory; every write is committed to
// the open store at once. Before any open (and at the start of every test) the
// store is a fresh one in memory.
class PlayerPrefs {
public:
    using Entry = PrefsEntry;

    // An absent key, or one stored with another type, reads as `def`.
    static int getInt(std::string_view key, int def = 0);
    static void setInt(std::string_view key, int value);
    static float getFloat(std::string_view key, float def = 0.f);
    static void setFloat(std::string_view key, float value);
    static std::string getString(std::string_view key, std::string_view def = "");
    static void setString(std::string_view key, std::string_view value);
    static bool hasKey(std::string_view key);
    static void deleteKey(std::string_view key);
    static void deleteAll();
    // Writes are already committed; this also makes them survive a power loss.
    static void save();

    // Throws PrefsError when the location cannot hold a store; a damaged file is
    // moved aside and replaced by a fresh store. On failure the current store stays.
    static void openFile(const std::filesystem::path& path);
    static void openInMemory();
    // $XDG_DATA_HOME/flightgame/prefs.db, or ~/.local/share/flightgame/prefs.db;
    // throws PrefsError when neither variable is set.
    static std::filesystem::path defaultPath();

    // Every stored key, sorted by key.
    static std::vector<Entry> entries();
};

} // namespace engine
