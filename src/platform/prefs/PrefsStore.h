#pragma once

#include "platform/prefs/PrefsEntry.h"
#include "platform/prefs/PrefsError.h"
#include "platform/prefs/PrefsOpening.h"
#include "platform/prefs/PrefsValue.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The stored settings: an in-memory copy for reads, and a SQLite table where every
// write is committed at once. A write the file does not take (disk full, store
// locked, write refused) is kept in memory for this run and tried again with the
// next write and at flush.
class PrefsStore {
public:
    static std::unique_ptr<PrefsStore> inMemory();
    // What is at the path decides: nothing or an empty file becomes a fresh store,
    // our store opens; a damaged file, and in our own folder anything else that is
    // not our store, is moved aside and a fresh store started; at a named path a
    // file that is not a store is refused (PrefsRefused). Problems of the place
    // (folder, permissions, full disk, locks, I/O) throw PrefsError and move nothing.
    static std::unique_ptr<PrefsStore> openFile(const std::filesystem::path& path, PrefsOpening how = {});

    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    // The value of `key` when it is stored with type T, otherwise null.
    template <class T>
    const T* get(std::string_view key) const {
        const auto found = values_.find(key);
        return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
    }

    bool contains(std::string_view key) const;
    void set(std::string_view key, PrefsValue value);
    void erase(std::string_view key);
    void clear();
    // Tries the kept writes again, then checkpoints the log into the database file
    // and syncs it, so the writes survive a power loss too.
    void flush();
    std::vector<PrefsEntry> entries() const;

    // Why some writes live in memory only; nullopt while the file holds every write.
    const std::optional<std::string>& unsavedReason() const { return unsavedReason_; }
    // The file holds the latest write of `key`.
    bool isSaved(std::string_view key) const;
    // Takes in what another program (the prefs tool) committed since the last look,
    // the writes kept in memory staying on top. Costs one small query when nothing changed.
    void reloadIfChangedElsewhere();
    // Where the unusable file found at the path was moved, when this store replaced it.
    const std::optional<std::filesystem::path>& keptAs() const { return keptAs_; }

private:
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
    };
    using Values = std::unordered_map<std::string, PrefsValue, KeyHash, std::equal_to<>>;

    // The file is not a usable database; raised while opening only. Should a fresh
    // file be unusable too, it reaches the caller as the PrefsError it is.
    class Damaged : public PrefsError {
    public:
        using PrefsError::PrefsError;
    };
    // A readable file that is not our store: another program's database, a
    // non-database file, or no regular file at all.
    class NotAStore : public Damaged {
    public:
        using Damaged::Damaged;
    };

    struct CloseDatabase {
        void operator()(sqlite3* db) const noexcept;
    };
    struct FinalizeStatement {
        void operator()(sqlite3_stmt* statement) const noexcept;
    };
    using Database = std::unique_ptr<sqlite3, CloseDatabase>;
    using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

    PrefsStore(sqlite3* db, std::string name);
    static std::unique_ptr<PrefsStore> open(const std::string& name, PrefsAccess access);
    static std::unique_ptr<PrefsStore> openForReading(const std::filesystem::path& path, PrefsPlace place);
    static std::unique_ptr<PrefsStore> startFresh(const std::filesystem::path& path, const std::string& reason);
    static bool holdsDatabase(const std::filesystem::path& path);

    void configure();
    void checkIntegrity();
    bool checkOwnership();
    void prepareStatements();
    void loadValues();
    int readValues(Values& values);
    std::optional<std::int64_t> dataVersion();
    void execute(const char* sql);
    Statement prepare(const char* sql);
    [[noreturn]] void fail(int code) const;

    void storePending(std::string_view what);
    std::optional<std::string> writePending();
    int writePendingKey(const std::string& key, const std::optional<PrefsValue>& value);
    void keepPendingOver(Values& values) const;

    // Declared first so it closes after every statement is finalized.
    Database db_;
    std::string name_;
    Statement upsert_;
    Statement remove_;
    Statement removeAll_;
    Statement begin_;
    Statement commit_;
    Statement rollback_;
    Statement selectAll_;
    Statement dataVersion_;
    Values values_;
    std::int64_t seenVersion_ = 0;
    std::optional<std::filesystem::path> keptAs_;

    // Writes the file has not taken yet: a clear before them, then each key's
    // latest value (nullopt: deleted).
    bool clearPending_ = false;
    std::map<std::string, std::optional<PrefsValue>, std::less<>> pending_;
    std::optional<std::string> unsavedReason_;
};

} // namespace engine
