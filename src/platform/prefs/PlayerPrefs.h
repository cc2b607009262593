#pragma once

#include "platform/prefs/PrefsEntry.h"
#include "platform/prefs/PrefsError.h"
#include "platform/prefs/PrefsOpening.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The game's stored settings. Reads come from memory; every write is committed to
// the open store at once, and one the file does not take is kept for the run and
// tried again at the next write and at save(). Before any open (and at the start
// of every test) the store is a fresh one in memory.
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
    // Tries the kept writes again and makes the committed ones survive a power loss.
    static void save();

    // Why some writes live in memory only; nullopt while the file holds every write.
    static std::optional<std::string> unsavedReason();
    // The file holds the latest write of `key`.
    static bool isSaved(std::string_view key);
    // Takes in what another program wrote to the open store (once a frame).
    static void reloadIfChangedElsewhere();

    // What is at the path decides (see PrefsStore::openFile): throws PrefsError when
    // the location cannot hold a store, PrefsRefused for a named file that is not
    // one. On failure the current store stays.
    static void openFile(const std::filesystem::path& path, PrefsOpening how = {});
    static void openInMemory();
    // Where the last open moved the unusable file it found, when it did.
    static std::optional<std::filesystem::path> keptAs();
    // $XDG_DATA_HOME/flightgame/prefs.db, or ~/.local/share/flightgame/prefs.db;
    // a relative XDG_DATA_HOME counts as unset. Throws PrefsError when neither is usable.
    static std::filesystem::path defaultPath();

    // Every stored key, sorted by key.
    static std::vector<Entry> entries();
};

} // namespace engine
