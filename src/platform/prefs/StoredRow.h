#pragma once

#include "platform/prefs/PrefsValue.h"

#include <optional>
#include <string>
#include <string_view>

struct sqlite3_stmt;

namespace engine {

// A row of the prefs table read back as the game wrote it.
struct StoredRow {
    std::string key;
    PrefsValue value;

    // The current row of a `SELECT key, type, value` statement. A row that no game
    // writes (unknown type code, a value of another kind or out of its type's range,
    // a key the tool refuses) gives nullopt and a warning naming its key and `file`:
    // it is skipped, never coerced, and stays in the file.
    static std::optional<StoredRow> read(sqlite3_stmt* row, std::string_view file);
};

} // namespace engine
