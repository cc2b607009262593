#pragma once

#include "platform/prefs/PlayerPrefs.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// What tests of the stored settings do to files behind the store's back.
namespace storeFiles {

inline void write(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string read(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The names in a folder, to show that nothing was created, moved or left behind.
inline std::set<std::string> listing(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

// Runs SQL on the file with a connection of its own, as another program would,
// on the healthy disk whatever a test made of the default one.
inline void execute(const std::filesystem::path& path, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, "unix");
    char* error = nullptr;
    const int code = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    const std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    if (code != SQLITE_OK) throw std::runtime_error(sql + ": " + message);
}

// Another program's database: a table, none of it ours.
inline void writeForeignDatabase(const std::filesystem::path& path) {
    execute(path, "CREATE TABLE flights(pilot TEXT, minutes INTEGER); INSERT INTO flights VALUES('Ace', 42)");
}

// A store of ours of `keys` keys whose last pages were overwritten after it was
// closed: the integrity check reads all of it before it finds the damage.
inline void writeDamagedStoreOf(const std::filesystem::path& path, int keys) {
    engine::PlayerPrefs::openFile(path);
    engine::PlayerPrefs::openInMemory();
    execute(path, "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(keys - 1) +
                      ") INSERT INTO prefs SELECT 'key' || i, 2, printf('%.200c', 'x') FROM n");
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    file.seekp(-8192, std::ios::end);
    file << std::string(8192, '\xA5');
}

inline void writeDamagedStore(const std::filesystem::path& path) { writeDamagedStoreOf(path, 100); }

// "prefs.db.corrupt-<date>-<time>", with "-<n>" when that name was taken.
inline bool isAsideName(const std::string& name) {
    constexpr std::string_view shape = "prefs.db.corrupt-########-######"; // '#' is a digit
    const auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    if (name.size() < shape.size()) return false;
    for (std::size_t i = 0; i < shape.size(); ++i)
        if (shape[i] == '#' ? !digit(name[i]) : name[i] != shape[i]) return false;
    const std::string_view copy = std::string_view(name).substr(shape.size());
    if (copy.empty()) return true;
    return copy.size() > 1 && copy.front() == '-' && std::all_of(copy.begin() + 1, copy.end(), digit);
}

inline std::vector<std::filesystem::path> asideFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (isAsideName(entry.path().filename().string())) found.push_back(entry.path());
    return found;
}

// A case's description as a test name.
inline std::string identifier(std::string_view text) {
    std::string name;
    for (char c : text) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

// Names a parameterised test after its case's `name`.
struct CaseName {
    template <class Info>
    std::string operator()(const Info& test) const {
        return identifier(test.param.name);
    }
};

} // namespace storeFiles
