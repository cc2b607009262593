#pragma once

#include "platform/prefs/PrefsEntry.h"
#include "platform/prefs/PrefsError.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

using PrefsValue = std::variant<std::int32_t, float, std::string>;

// The stored settings: an in-memory copy for reads, and a SQLite table where every
// write is committed at once.
class PrefsStore {
public:
    static std::unique_ptr<PrefsStore> inMemory();
    // A damaged file is moved aside and a fresh store started in its place;
    // throws PrefsError when the location cannot hold a store at all.
    static std::unique_ptr<PrefsStore> openFile(const std::filesystem::path& path);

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
    // Checkpoints the log into the database file and syncs it, so the writes
    // survive a power loss too.
    void flush();
    std::vector<PrefsEntry> entries() const;

private:
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
    };

    // The file is not a usable database; raised while opening only. Should a fresh
    // file be unusable too, it reaches the caller as the PrefsError it is.
    class Damaged : public PrefsError {
    public:
        using PrefsError::PrefsError;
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
    static std::unique_ptr<PrefsStore> open(const std::string& name);

    void configure();
    void checkIntegrity();
    void prepareStatements();
    void loadValues();
    void execute(const char* sql);
    Statement prepare(const char* sql);
    void commit(sqlite3_stmt* statement, std::string_view what);
    [[noreturn]] void fail(int code) const;

    // Declared first so it closes after every statement is finalized.
    Database db_;
    std::string name_;
    Statement upsert_;
    Statement remove_;
    Statement removeAll_;
    std::unordered_map<std::string, PrefsValue, KeyHash, std::equal_to<>> values_;
};

} // namespace engine
