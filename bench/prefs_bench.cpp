/*
 * Times a read, a write and a check for foreign changes on a filled preference store, with a bare
 * SQLite upsert for comparison. The PlayerPrefs calls are static and work on whichever store was
 * opened last, so each of those benchmarks opens its own file in a scratch folder, times one call
 * and then switches to the in-memory store. The SQLite benchmark uses its own connection and never
 * touches PlayerPrefs.
 */
#include "platform/prefs/PlayerPrefs.h"

#include "../tests/platform/prefs/ScratchFolder.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string>

namespace {

using engine::PlayerPrefs;

// About as many keys as a player's store holds after a few aircraft and levels.
void openTypicalStore(const ScratchFolder& folder) {
    PlayerPrefs::openFile(folder / "prefs.db");
    for (int i = 0; i < 120; ++i) PlayerPrefs::setFloat("Jet" + std::to_string(i) + "speed", float(i));
    PlayerPrefs::setInt("PLAYER_CASH", 1700);
}

void BM_PrefsRead(benchmark::State& state) {
    const ScratchFolder folder;
    openTypicalStore(folder);
    for (auto _ : state) benchmark::DoNotOptimize(PlayerPrefs::getInt("PLAYER_CASH", 0));
    // Closes the file while its folder object still exists; folder is destroyed when the function
    // returns.
    PlayerPrefs::openInMemory();
}
BENCHMARK(BM_PrefsRead);

void BM_PrefsWrite(benchmark::State& state) {
    const ScratchFolder folder;
    openTypicalStore(folder);
    int cash = 0;
    // The rising number gives successive writes different values: the first replaces 1700 with 1,
    // the next stores 2.
    for (auto _ : state) PlayerPrefs::setInt("PLAYER_CASH", ++cash);
    PlayerPrefs::openInMemory();
}
BENCHMARK(BM_PrefsWrite);

// What every frame pays to notice another program's writes (the prefs tool) when there are none.
void BM_PrefsLookForOtherWriters(benchmark::State& state) {
    const ScratchFolder folder;
    openTypicalStore(folder);
    for (auto _ : state) PlayerPrefs::reloadIfChangedElsewhere();
    PlayerPrefs::openInMemory();
}
BENCHMARK(BM_PrefsLookForOtherWriters);

// The floor for a committed write: the same upsert on the same settings, nothing around it.
void BM_SqliteUpsert(benchmark::State& state) {
    const ScratchFolder folder;
    sqlite3* db = nullptr;
    sqlite3_open_v2((folder / "bare.db").c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                    nullptr);
    sqlite3_exec(db,
                 "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                 "CREATE TABLE prefs(key TEXT PRIMARY KEY, type INTEGER, value)",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* upsert = nullptr;
    sqlite3_prepare_v3(db,
                       "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
                       "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                       -1, SQLITE_PREPARE_PERSISTENT, &upsert, nullptr);
    const std::string key = "PLAYER_CASH";
    int cash = 0;
    for (auto _ : state) {
        // SQLITE_STATIC makes SQLite keep the pointer instead of copying the text, so key is
        // declared outside the loop and must stay unchanged while bound.
        sqlite3_bind_text(upsert, 1, key.data(), int(key.size()), SQLITE_STATIC);
        sqlite3_bind_int(upsert, 2, 0);
        sqlite3_bind_int(upsert, 3, ++cash);
        if (sqlite3_step(upsert) != SQLITE_DONE) state.SkipWithError(sqlite3_errmsg(db));
        // A stepped statement refuses new bindings until it is reset.
        sqlite3_reset(upsert);
    }
    // The statement goes first, because sqlite3_close refuses a connection that still has
    // unfinalized statements.
    sqlite3_finalize(upsert);
    sqlite3_close(db);
}
BENCHMARK(BM_SqliteUpsert);

} // namespace

BENCHMARK_MAIN();
