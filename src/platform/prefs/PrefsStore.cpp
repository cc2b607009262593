#include "platform/prefs/PrefsStore.h"

#include "platform/core/Log.h"
#include "platform/core/Overloaded.h"
#include "platform/prefs/FolderLock.h"
#include "platform/prefs/MoveAside.h"
#include "platform/prefs/StoredRow.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <system_error>

namespace engine {

namespace {

namespace fs = std::filesystem;

// WAL with synchronous=NORMAL: a commit has reached the operating system when the
// write returns, so a killed game keeps it; only a power loss can drop the last
// commits, never the file itself. FULL would put a disk sync behind every single
// write; save() syncs when the game asks for it.
constexpr const char* configuration = "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;";
constexpr int sharedFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE;
// Lets the prefs tool and a running game share the file without failing writes.
constexpr int busyTimeoutMs = 1000;

constexpr std::string_view sqliteHeader{"SQLite format 3\0", 16};

// Only what the file holds is damage; every other failure is a problem of the place
// (permissions, a full disk, locks, I/O) and must never cost the player the file.
bool isDamage(int code) { return (code & 0xff) == SQLITE_CORRUPT || (code & 0xff) == SQLITE_NOTADB; }

bool isPlaceProblem(int code) {
    switch (code & 0xff) {
    case SQLITE_CANTOPEN:
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_FULL:
    case SQLITE_IOERR:
    case SQLITE_NOMEM:
        return true;
    default:
        return false;
    }
}

void createFolder(const fs::path& folder) {
    if (folder.empty()) return;
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        throw PrefsError("Cannot create the stored settings folder " + folder.string() + ": " + error.message());
}

// An empty view may carry no pointer, which SQLite would bind as NULL.
void bindText(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text(statement, index, text.empty() ? "" : text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

int step(sqlite3_stmt* statement) {
    const int code = sqlite3_step(statement);
    sqlite3_reset(statement);
    return code;
}

std::string formatValue(const PrefsValue& value) {
    return std::visit(Overloaded{
                          [](std::int32_t number) { return std::to_string(number); },
                          [](float number) {
                              char text[32];
                              const auto end = std::to_chars(text, text + sizeof text, number).ptr;
                              return std::string(text, end);
                          },
                          [](const std::string& text) { return text; },
                      },
                      value);
}

PrefsRefused refusal(const fs::path& path, const std::exception& reason) {
    return PrefsRefused("Refused the stored settings file " + path.string() + ": " + reason.what() +
                        "; it was left as it is");
}

// Reading never moves a file; the next game start does.
PrefsError unreadable(const fs::path& path, const std::exception& reason) {
    return PrefsError("Cannot read the stored settings file " + path.string() + ": " + reason.what() +
                      "; it was left as it is");
}

std::string typeName(const PrefsValue& value) {
    static constexpr const char* names[] = {"int", "float", "string"};
    return names[value.index()];
}

} // namespace

void PrefsStore::CloseDatabase::operator()(sqlite3* db) const noexcept { sqlite3_close(db); }

void PrefsStore::FinalizeStatement::operator()(sqlite3_stmt* statement) const noexcept {
    sqlite3_finalize(statement);
}

std::unique_ptr<PrefsStore> PrefsStore::inMemory() { return open(":memory:", PrefsAccess::Write); }

std::unique_ptr<PrefsStore> PrefsStore::openFile(const fs::path& path, PrefsOpening how) {
    if (how.access == PrefsAccess::ReadOnly) return openForReading(path, how.place);
    createFolder(path.parent_path());
    // Judging and moving happen under the lock: a second game starting at the same
    // moment then finds the fresh store, not the file this one is moving.
    const FolderLock lock(path.parent_path());
    try {
        // Before SQLite may turn a stranger's file into a database.
        holdsDatabase(path);
        return open(path.string(), PrefsAccess::Write);
    } catch (const NotAStore& stranger) {
        if (how.place == PrefsPlace::Named) throw refusal(path, stranger);
        return startFresh(path, stranger.what());
    } catch (const Damaged& damage) {
        return startFresh(path, damage.what());
    }
}

std::unique_ptr<PrefsStore> PrefsStore::openForReading(const fs::path& path, PrefsPlace place) {
    try {
        if (!holdsDatabase(path)) return inMemory();
        return open(path.string(), PrefsAccess::ReadOnly);
    } catch (const NotAStore& stranger) {
        if (place == PrefsPlace::Named) throw refusal(path, stranger);
        throw unreadable(path, stranger);
    } catch (const Damaged& damage) {
        throw unreadable(path, damage);
    }
}

// Decides by the first bytes, before SQLite touches the file: false for nothing or
// an empty file, true for a SQLite database; throws NotAStore for anything else.
bool PrefsStore::holdsDatabase(const fs::path& path) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (status.type() == fs::file_type::not_found) return false;
    if (error) throw PrefsError("Cannot look at the stored settings file " + path.string() + ": " + error.message());
    if (status.type() != fs::file_type::regular) throw NotAStore("it is not a regular file");
    std::ifstream file(path, std::ios::binary);
    if (!file) throw PrefsError("Cannot read the stored settings file " + path.string());
    std::string start(sqliteHeader.size(), '\0');
    file.read(start.data(), std::streamsize(start.size()));
    if (file.gcount() == 0) return false;
    if (start != sqliteHeader) throw NotAStore("it is not a SQLite database");
    return true;
}

std::unique_ptr<PrefsStore> PrefsStore::startFresh(const fs::path& path, const std::string& reason) {
    const fs::path aside = moveAside(path);
    Log::warning("Stored settings file " + path.string() + " could not be used (" + reason + "); kept it as " +
                 aside.string() + " and started a fresh store");
    std::unique_ptr<PrefsStore> store = open(path.string(), PrefsAccess::Write);
    store->keptAs_ = aside;
    return store;
}

std::unique_ptr<PrefsStore> PrefsStore::open(const std::string& name, PrefsAccess access) {
    const bool writes = access == PrefsAccess::Write;
    sqlite3* db = nullptr;
    const int code = sqlite3_open_v2(name.c_str(), &db, sharedFlags | (writes ? SQLITE_OPEN_CREATE : 0), nullptr);
    // The store owns the handle from here: SQLite wants it closed even when opening failed.
    std::unique_ptr<PrefsStore> store(new PrefsStore(db, name));
    if (code != SQLITE_OK) store->fail(code);
    sqlite3_busy_timeout(db, busyTimeoutMs);
    store->checkIntegrity();
    const bool hasTable = store->checkOwnership();
    // Reading a database that has no table yet must not give it one.
    if (!writes && !hasTable) return inMemory();
    if (writes) store->configure();
    store->prepareStatements();
    store->loadValues();
    return store;
}

PrefsStore::PrefsStore(sqlite3* db, std::string name) : db_(db), name_(std::move(name)) {}

void PrefsStore::configure() {
    if (sqlite3_db_readonly(db_.get(), "main") == 1) {
        // SQLite also opens a file we may write read-only when its header asks for a newer writer.
        if (access(name_.c_str(), W_OK) == 0) throw Damaged("its header allows no writing");
        throw PrefsError("Cannot write the stored settings file " + name_ + ": it is read-only");
    }
    execute(configuration);
    execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, type INTEGER, value)");
}

// The check is the first read of the file, which has the SQLite header: whatever stops
// it, other than the place, is the file itself (such as a format SQLite does not know).
void PrefsStore::checkIntegrity() {
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(db_.get(), "PRAGMA quick_check", -1, &statement, nullptr);
    const Statement check(statement);
    if (code == SQLITE_OK) code = sqlite3_step(statement);
    if (code != SQLITE_ROW && !isPlaceProblem(code)) throw Damaged(sqlite3_errmsg(db_.get()));
    if (code != SQLITE_ROW) fail(code);
    // The verdict lists every bad page; the moved-aside file keeps the details.
    const std::string_view verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    if (verdict != "ok") throw Damaged("failed its integrity check");
}

// Ours is a prefs table with our columns; a database without tables is waiting to
// become ours. Anything else belongs to another program and must not be changed.
// True when the table is there.
bool PrefsStore::checkOwnership() {
    const Statement tables = prepare(
        "SELECT (SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'), "
        "(SELECT count(*) FROM pragma_table_info('prefs') WHERE name IN ('key', 'type', 'value'))");
    const int code = sqlite3_step(tables.get());
    if (code != SQLITE_ROW) fail(code);
    const bool empty = sqlite3_column_int(tables.get(), 0) == 0;
    const bool ours = sqlite3_column_int(tables.get(), 1) == 3;
    if (!empty && !ours) throw NotAStore("it is another program's database");
    return ours;
}

void PrefsStore::prepareStatements() {
    upsert_ = prepare("INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
                      "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value");
    remove_ = prepare("DELETE FROM prefs WHERE key = ?1");
    removeAll_ = prepare("DELETE FROM prefs");
    begin_ = prepare("BEGIN IMMEDIATE");
    commit_ = prepare("COMMIT");
    rollback_ = prepare("ROLLBACK");
    selectAll_ = prepare("SELECT key, type, value FROM prefs");
    dataVersion_ = prepare("PRAGMA data_version");
}

void PrefsStore::loadValues() {
    if (const int code = readValues(values_); code != SQLITE_DONE) fail(code);
    if (const auto version = dataVersion()) seenVersion_ = *version;
}

// Bad rows are skipped with a warning; the rest load.
int PrefsStore::readValues(Values& values) {
    sqlite3_stmt* row = selectAll_.get();
    int code;
    while ((code = sqlite3_step(row)) == SQLITE_ROW) {
        if (auto stored = StoredRow::read(row, name_)) values.insert_or_assign(std::move(stored->key), std::move(stored->value));
    }
    sqlite3_reset(row);
    return code;
}

std::optional<std::int64_t> PrefsStore::dataVersion() {
    sqlite3_stmt* statement = dataVersion_.get();
    const bool read = sqlite3_step(statement) == SQLITE_ROW;
    const std::int64_t version = read ? sqlite3_column_int64(statement, 0) : 0;
    sqlite3_reset(statement);
    if (!read) return std::nullopt;
    return version;
}

void PrefsStore::execute(const char* sql) {
    const int code = sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) fail(code);
}

PrefsStore::Statement PrefsStore::prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    const int code = sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    if (code != SQLITE_OK) fail(code);
    return Statement(statement);
}

void PrefsStore::fail(int code) const {
    const std::string reason = db_ ? sqlite3_errmsg(db_.get()) : sqlite3_errstr(code);
    if (isDamage(code)) throw Damaged(reason);
    throw PrefsError("Cannot use the stored settings file " + name_ + ": " + reason);
}

bool PrefsStore::contains(std::string_view key) const { return values_.find(key) != values_.end(); }

void PrefsStore::set(std::string_view key, PrefsValue value) {
    const auto found = values_.find(key);
    if (found == values_.end())
        values_.emplace(std::string(key), value);
    else
        found->second = value;
    pending_.insert_or_assign(std::string(key), std::move(value));
    storePending(key);
}

void PrefsStore::erase(std::string_view key) {
    const auto found = values_.find(key);
    if (found != values_.end()) values_.erase(found);
    pending_.insert_or_assign(std::string(key), std::nullopt);
    storePending(key);
}

void PrefsStore::clear() {
    values_.clear();
    pending_.clear();
    clearPending_ = true;
    storePending("every key");
}

// A write the file does not take stays in memory for this run: the game has no way
// to react, and the next write or the exit may find the disk or the lock free again.
void PrefsStore::storePending(std::string_view what) {
    auto problem = writePending();
    if (!problem) {
        if (unsavedReason_) Log::info("Stored the kept settings in " + name_);
        unsavedReason_.reset();
        pending_.clear();
        clearPending_ = false;
        return;
    }
    if (!unsavedReason_)
        Log::error("Could not store " + std::string(what) + " in " + name_ + ": " + *problem +
                   "; kept in memory for this run and tried again at the next write and at exit");
    unsavedReason_ = std::move(problem);
}

// Every kept write in one transaction, so the file takes all of them or none.
std::optional<std::string> PrefsStore::writePending() {
    int code = step(begin_.get());
    if (code == SQLITE_DONE && clearPending_) code = step(removeAll_.get());
    for (auto entry = pending_.begin(); code == SQLITE_DONE && entry != pending_.end(); ++entry)
        code = writePendingKey(entry->first, entry->second);
    if (code == SQLITE_DONE) code = step(commit_.get());
    if (code == SQLITE_DONE) return std::nullopt;
    std::string reason = sqlite3_errmsg(db_.get());
    // SQLite has already rolled back after some failures (a full disk, a lock).
    if (!sqlite3_get_autocommit(db_.get())) step(rollback_.get());
    return reason;
}

int PrefsStore::writePendingKey(const std::string& key, const std::optional<PrefsValue>& value) {
    if (!value) {
        bindText(remove_.get(), 1, key);
        return step(remove_.get());
    }
    sqlite3_stmt* statement = upsert_.get();
    bindText(statement, 1, key);
    sqlite3_bind_int(statement, 2, static_cast<int>(value->index()));
    std::visit(Overloaded{
                   [&](std::int32_t number) { sqlite3_bind_int(statement, 3, number); },
                   [&](float number) { sqlite3_bind_double(statement, 3, number); },
                   [&](const std::string& text) { bindText(statement, 3, text); },
               },
               *value);
    return step(statement);
}

bool PrefsStore::isSaved(std::string_view key) const { return !clearPending_ && !pending_.contains(key); }

void PrefsStore::reloadIfChangedElsewhere() {
    const auto version = dataVersion();
    if (!version || *version == seenVersion_) return;
    Values fresh;
    // An unreadable moment keeps the copy; the next frame looks again.
    if (readValues(fresh) != SQLITE_DONE) return;
    seenVersion_ = *version;
    keepPendingOver(fresh);
    std::string changed;
    for (const auto& [key, value] : fresh) {
        const auto old = values_.find(key);
        if (old == values_.end() || old->second != value) changed += (changed.empty() ? "" : ", ") + key;
    }
    for (const auto& [key, value] : values_)
        if (!fresh.contains(key)) changed += (changed.empty() ? "" : ", ") + key;
    values_ = std::move(fresh);
    if (!changed.empty()) Log::info("Took in the stored settings another program changed in " + name_ + ": " + changed);
}

void PrefsStore::keepPendingOver(Values& values) const {
    if (clearPending_) values.clear();
    for (const auto& [key, value] : pending_) {
        if (value)
            values.insert_or_assign(key, *value);
        else
            values.erase(key);
    }
}

void PrefsStore::flush() {
    if (unsavedReason_) storePending("the kept settings");
    const int code = sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_FULL, nullptr, nullptr);
    if (code != SQLITE_OK)
        Log::error("Could not save the stored settings in " + name_ + ": " + sqlite3_errmsg(db_.get()));
}

std::vector<PrefsEntry> PrefsStore::entries() const {
    std::vector<PrefsEntry> list;
    list.reserve(values_.size());
    for (const auto& [key, value] : values_) list.push_back({key, typeName(value), formatValue(value)});
    std::sort(list.begin(), list.end(), [](const PrefsEntry& a, const PrefsEntry& b) { return a.key < b.key; });
    return list;
}

} // namespace engine
