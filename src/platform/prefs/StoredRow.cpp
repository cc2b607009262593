/*
 * Turns the current row of a key, type, value query into a checked StoredRow, or into a logged
 * warning and nullopt. StoredRow::read looks at the key first and then hands the row to decode,
 * which picks the C++ type from the type code and converts only a value whose SQLite storage class
 * fits it. Nothing here steps the statement, so the caller must already have it on a row.
 */
#include "platform/prefs/StoredRow.h"

#include "platform/core/Log.h"
#include "platform/prefs/PrefsKey.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

namespace {

constexpr int keyColumn = 0;
constexpr int typeColumn = 1;
constexpr int valueColumn = 2;

// The type codes are the indices of the alternatives in PrefsValue.
constexpr sqlite3_int64 intType = 0;
constexpr sqlite3_int64 floatType = 1;
constexpr sqlite3_int64 stringType = 2;

std::string columnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    // The byte count is asked for after the text, so it measures the UTF-8 form SQLite has just
    // produced. A NULL column gives a null pointer and a count of 0, which becomes an empty
    // string.
    return std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(row, column)));
}

// Why the row's value cannot be the type its code names, or nullopt with `value` set.
std::optional<std::string> decode(sqlite3_stmt* row, PrefsValue& value) {
    if (sqlite3_column_type(row, typeColumn) != SQLITE_INTEGER) return "its type code is not a number";
    const sqlite3_int64 type = sqlite3_column_int64(row, typeColumn);
    const int kind = sqlite3_column_type(row, valueColumn);
    if (type == intType) {
        if (kind != SQLITE_INTEGER) return "its int value is not an integer";
        const sqlite3_int64 number = sqlite3_column_int64(row, valueColumn);
        // Checked in 64 bits before narrowing: 2147483648 is one above the int32 maximum and is
        // reported instead of wrapping to a negative number.
        if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max())
            return "its int value " + std::to_string(number) + " is out of range";
        value = static_cast<std::int32_t>(number);
        return std::nullopt;
    }
    if (type == floatType) {
        // Under numeric column affinity SQLite can store 3.0 as the integer 3, so both storage
        // classes count as a float.
        if (kind != SQLITE_FLOAT && kind != SQLITE_INTEGER) return "its float value is not a number";
        const double number = sqlite3_column_double(row, valueColumn);
        // Compared as a double because converting a value beyond float's range is undefined; 1e39
        // is refused, since float ends near 3.4e38.
        if (!std::isfinite(number) || std::fabs(number) > double(std::numeric_limits<float>::max()))
            return "its float value " + columnText(row, valueColumn) + " is out of range";
        value = static_cast<float>(number);
        return std::nullopt;
    }
    if (type == stringType) {
        if (kind != SQLITE_TEXT) return "its string value is not text";
        value = columnText(row, valueColumn);
        return std::nullopt;
    }
    return "its type code " + std::to_string(type) + " is unknown";
}

void skip(std::string_view key, std::string_view file, const std::string& reason) {
    Log::warning("Skipped the stored setting " + printableKey(key) + " in " + std::string(file) + ": " + reason +
                 "; the other settings are loaded and the file is kept");
}

} // namespace

std::optional<StoredRow> StoredRow::read(sqlite3_stmt* row, std::string_view file) {
    StoredRow stored{columnText(row, keyColumn), {}};
    if (sqlite3_column_type(row, keyColumn) != SQLITE_TEXT) {
        skip(stored.key, file, "its key is not text");
        return std::nullopt;
    }
    if (const auto problem = keyProblem(stored.key)) {
        skip(stored.key, file, *problem);
        return std::nullopt;
    }
    if (const auto problem = decode(row, stored.value)) {
        skip(stored.key, file, *problem);
        return std::nullopt;
    }
    return stored;
}

} // namespace engine
