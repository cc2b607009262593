// seed_stores FOLDER: writes small stores, healthy and odd, for prefs_store_fuzz to start from.
#include "platform/prefs/PlayerPrefs.h"

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iostream>

namespace {

namespace fs = std::filesystem;
using engine::PlayerPrefs;

// A store as the game leaves it, its log folded into the file.
void writeGameStore(const fs::path& path) {
    PlayerPrefs::openFile(path);
    PlayerPrefs::setInt("PLAYER_CASH", 1700);
    PlayerPrefs::setInt("GDPRPenal", 1);
    PlayerPrefs::setFloat("Jetspeed", 0.25f);
    PlayerPrefs::setString("playerName", "Ace Pilot");
    PlayerPrefs::save();
    // Moves PlayerPrefs off the file, so that the copies made from it afterwards start from a
    // store no longer in use here.
    PlayerPrefs::openInMemory();
}

// A copy of the game's store changed by `sql`, as another program or a damaged disk might leave it.
bool writeChanged(const fs::path& game, const fs::path& path, const char* sql) {
    // Copies the database file alone, not a log beside it, so the game's store must be saved and
    // closed first. Overwriting lets a folder be used again, with each variant starting from the
    // unchanged store.
    fs::copy_file(game, path, fs::copy_options::overwrite_existing);
    sqlite3* db = nullptr;
    // The SQL runs only if the open succeeded. sqlite3_open normally hands back a handle even on
    // failure, which is why the message and the close below serve both cases.
    const bool changed = sqlite3_open(path.c_str(), &db) == SQLITE_OK &&
                         sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!changed) std::cerr << "seed_stores: " << path.string() << ": " << sqlite3_errmsg(db) << '\n';
    sqlite3_close(db);
    return changed;
}

} // namespace

// Exits with 2 for a wrong argument count, 1 when a variant could not be made and 0 otherwise.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: seed_stores FOLDER\n";
        return 2;
    }
    const fs::path folder = argv[1];
    fs::create_directories(folder);
    const fs::path game = folder / "game.db";
    writeGameStore(game);
    const struct {
        const char* name;
        // May hold several statements, as sqlite3_exec runs them in turn. The long string comes
        // from 32768 zero bytes written as 65536 hex digits, each then replaced by x.
        const char* sql;
    } changes[] = {
        {"unknown_type.db", "INSERT INTO prefs VALUES('Jetpower', 7, 1)"},
        {"null_key.db", "INSERT INTO prefs VALUES(NULL, 0, 1)"},
        {"blob_value.db", "INSERT INTO prefs VALUES('SlectedWeaponIndex', 2, x'00ff00')"},
        {"huge_int.db", "INSERT INTO prefs VALUES('LevelStars1', 0, 1099511627776)"},
        {"huge_float.db", "INSERT INTO prefs VALUES('Jetpower', 1, 1e300)"},
        {"text_as_int.db", "INSERT INTO prefs VALUES('LevelStars2', 0, 'three')"},
        {"long_string.db", "UPDATE prefs SET value = replace(hex(zeroblob(32768)), '0', 'x') WHERE key = 'playerName'"},
        {"other_program.db", "DROP TABLE prefs; CREATE TABLE notes(id INTEGER PRIMARY KEY, body TEXT);"
                             "INSERT INTO notes VALUES(1, 'groceries')"},
        {"rollback_journal.db", "PRAGMA journal_mode = DELETE"},
    };
    bool written = true;
    // The call stands before the && so that one failure does not stop the remaining variants from
    // being written.
    for (const auto& change : changes) written = writeChanged(game, folder / change.name, change.sql) && written;
    // Opening for output is enough to leave a file of zero bytes.
    std::ofstream(folder / "empty.db");
    return written ? 0 : 1;
}
