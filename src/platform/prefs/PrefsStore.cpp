#include "platform/prefs/PrefsStore.h"

#include "platform/core/Log.h"
#include "platform/core/Overloaded.h"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <ctime>
#include <system_error>

namespace engine {

namespace {

namespace fs = std::filesystem;

// WAL with synchronous=NORMAL: a commit has reached the operating system when the
// write returns, so a killed game keeps it; only a power loss can drop the last
// commits, never the file itself. FULL would put a disk sync behind every single
// write; save() syncs when the game asks for it.
constexpr const char* configuration = "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;";
constexpr int openFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE;
// Lets the prefs tool and a running game share the file without failing writes.
constexpr int busyTimeoutMs = 1000;

// Column `type` holds the index of the value's alternative in PrefsValue.
constexpr int intType = 0;
constexpr int floatType = 1;
constexpr int stringType = 2;

bool isLocationProblem(int code) {
    switch (code & 0xff) {
    case SQLITE_CANTOPEN:
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_FULL:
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

std::string timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// SQLite's companion files go along, so the moved file opens with its last commits
// and the fresh store does not replay a stranger's log.
fs::path moveAside(const fs::path& path) {
    fs::path aside = path;
    aside += ".corrupt-" + timestamp();
    std::error_code error;
    fs::rename(path, aside, error);
    if (error)
        throw PrefsError("Cannot move the damaged stored settings file " + path.string() +
                         " aside: " + error.message());
    for (const char* suffix : {"-wal", "-shm"}) {
        fs::path companion = path;
        companion += suffix;
        fs::path companionAside = aside;
        companionAside += suffix;
        if (fs::exists(companion, error)) fs::rename(companion, companionAside, error);
    }
    return aside;
}

// An empty view may carry no pointer, which SQLite would bind as NULL.
void bindText(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text(statement, index, text.empty() ? "" : text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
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

std::string typeName(const PrefsValue& value) {
    static constexpr const char* names[] = {"int", "float", "string"};
    return names[value.index()];
}

} // namespace

void PrefsStore::CloseDatabase::operator()(sqlite3* db) const noexcept { sqlite3_close(db); }

void PrefsStore::FinalizeStatement::operator()(sqlite3_stmt* statement) const noexcept {
    sqlite3_finalize(statement);
}

std::unique_ptr<PrefsStore> PrefsStore::inMemory() { return open(":memory:"); }

std::unique_ptr<PrefsStore> PrefsStore::openFile(const fs::path& path) {
    createFolder(path.parent_path());
    try {
        return open(path.string());
    } catch (const Damaged& damage) {
        const fs::path aside = moveAside(path);
        Log::warning("Stored settings file " + path.string() + " is damaged (" + damage.what() + "); moved it to " +
                     aside.string() + " and started a fresh store");
        return open(path.string());
    }
}

std::unique_ptr<PrefsStore> PrefsStore::open(const std::string& name) {
    sqlite3* db = nullptr;
    const int code = sqlite3_open_v2(name.c_str(), &db, openFlags, nullptr);
    // The store owns the handle from here: SQLite wants it closed even when opening failed.
    std::unique_ptr<PrefsStore> store(new PrefsStore(db, name));
    if (code != SQLITE_OK) store->fail(code);
    store->configure();
    store->checkIntegrity();
    store->prepareStatements();
    store->loadValues();
    return store;
}

PrefsStore::PrefsStore(sqlite3* db, std::string name) : db_(db), name_(std::move(name)) {}

void PrefsStore::configure() {
    if (sqlite3_db_readonly(db_.get(), "main") == 1)
        throw PrefsError("Cannot write the stored settings file " + name_ + ": it is read-only");
    sqlite3_busy_timeout(db_.get(), busyTimeoutMs);
    execute(configuration);
}

void PrefsStore::checkIntegrity() {
    const Statement check = prepare("PRAGMA quick_check");
    const int code = sqlite3_step(check.get());
    if (code != SQLITE_ROW) fail(code);
    // The verdict lists every bad page; the moved-aside file keeps the details.
    const std::string_view verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    if (verdict != "ok") throw Damaged("failed its integrity check");
}

void PrefsStore::prepareStatements() {
    execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, type INTEGER, value)");
    upsert_ = prepare("INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
                      "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value");
    remove_ = prepare("DELETE FROM prefs WHERE key = ?1");
    removeAll_ = prepare("DELETE FROM prefs");
}

void PrefsStore::loadValues() {
    const Statement rows = prepare("SELECT key, type, value FROM prefs");
    sqlite3_stmt* row = rows.get();
    int code;
    while ((code = sqlite3_step(row)) == SQLITE_ROW) {
        std::string key(reinterpret_cast<const char*>(sqlite3_column_text(row, 0)), sqlite3_column_bytes(row, 0));
        switch (sqlite3_column_int(row, 1)) {
        case intType:
            values_.emplace(std::move(key), sqlite3_column_int(row, 2));
            break;
        case floatType:
            values_.emplace(std::move(key), static_cast<float>(sqlite3_column_double(row, 2)));
            break;
        case stringType: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
            values_.emplace(std::move(key), std::string(text ? text : "", sqlite3_column_bytes(row, 2)));
            break;
        }
        default:
            throw Damaged("unknown value type for key " + key);
        }
    }
    if (code != SQLITE_DONE) fail(code);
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
    if (isLocationProblem(code)) throw PrefsError("Cannot use the stored settings file " + name_ + ": " + reason);
    throw Damaged(reason);
}

bool PrefsStore::contains(std::string_view key) const { return values_.find(key) != values_.end(); }

void PrefsStore::set(std::string_view key, PrefsValue value) {
    sqlite3_stmt* statement = upsert_.get();
    bindText(statement, 1, key);
    sqlite3_bind_int(statement, 2, static_cast<int>(value.index()));
    std::visit(Overloaded{
                   [&](std::int32_t number) { sqlite3_bind_int(statement, 3, number); },
                   [&](float number) { sqlite3_bind_double(statement, 3, number); },
                   [&](const std::string& text) { bindText(statement, 3, text); },
               },
               value);
    commit(statement, key);
    const auto found = values_.find(key);
    if (found == values_.end())
        values_.emplace(std::string(key), std::move(value));
    else
        found->second = std::move(value);
}

void PrefsStore::erase(std::string_view key) {
    sqlite3_stmt* statement = remove_.get();
    bindText(statement, 1, key);
    commit(statement, key);
    const auto found = values_.find(key);
    if (found != values_.end()) values_.erase(found);
}

void PrefsStore::clear() {
    commit(removeAll_.get(), "every key");
    values_.clear();
}

// A failed commit keeps the value for this run: the game has no way to react, and
// the log tells why it is gone after a restart.
void PrefsStore::commit(sqlite3_stmt* statement, std::string_view what) {
    const int code = sqlite3_step(statement);
    sqlite3_reset(statement);
    if (code != SQLITE_DONE)
        Log::error("Could not store " + std::string(what) + " in " + name_ + ": " + sqlite3_errmsg(db_.get()));
}

void PrefsStore::flush() {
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
