#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using engine::PlayerPrefs;
using engine::PrefsAccess;
using engine::PrefsPlace;

// A folder of this process's own; each input becomes the store file in it.
const fs::path& folder() {
    static const fs::path made = [] {
        // mkdtemp replaces the trailing Xs with a name no other run holds.
        std::string pattern = (fs::temp_directory_path() / "flightgame-prefs-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        std::atexit([] { fs::remove_all(folder()); });
        return fs::path(pattern);
    }();
    return made;
}

// Every file in the folder with its bytes.
std::map<fs::path, std::string> folderContents() {
    std::map<fs::path, std::string> contents;
    for (const auto& entry : fs::directory_iterator(folder())) {
        std::ostringstream bytes;
        bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
        contents[entry.path().filename()] = bytes.str();
    }
    return contents;
}

void startWith(const fs::path& store, const std::uint8_t* data, std::size_t size) {
    for (const auto& entry : fs::directory_iterator(folder())) fs::remove_all(entry.path());
    std::ofstream(store, std::ios::binary).write(reinterpret_cast<const char*>(data), std::streamsize(size));
}

// What the game and the tool do with an opened store: read every key, then write and
// delete one where writing is allowed.
void useStore(PrefsAccess access) {
    for (const auto& entry : PlayerPrefs::entries()) {
        PlayerPrefs::getInt(entry.key);
        PlayerPrefs::getFloat(entry.key);
        PlayerPrefs::getString(entry.key);
    }
    if (access == PrefsAccess::ReadOnly) return;
    PlayerPrefs::setString("playerName", "Ace Pilot");
    PlayerPrefs::deleteKey("playerName");
}

// True when the store opened; false when it was refused or could not be read.
bool openAndUse(const fs::path& store, engine::PrefsOpening how) {
    bool opened = true;
    try {
        PlayerPrefs::openFile(store, how);
        useStore(how.access);
    } catch (const engine::PrefsError&) {
        opened = false;
    }
    PlayerPrefs::openInMemory();  // closes the file
    engine::Log::clear();
    return opened;
}

} // namespace

// Any bytes as the file at the store's place, opened each way the game and the tool open
// it. Reading (prefs get and list) changes no file; a named file that is refused is left as
// it is; in the game's own folder every file opens, since an unusable one is moved aside.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path store = folder() / "prefs.db";
    for (const PrefsPlace place : {PrefsPlace::Named, PrefsPlace::OwnFolder}) {
        startWith(store, data, size);
        const auto before = folderContents();
        openAndUse(store, {place, PrefsAccess::ReadOnly});
        if (folderContents() != before) __builtin_trap();
    }
    startWith(store, data, size);
    const auto before = folderContents();
    if (!openAndUse(store, {PrefsPlace::Named, PrefsAccess::Write}) && folderContents() != before) __builtin_trap();
    startWith(store, data, size);
    if (!openAndUse(store, {PrefsPlace::OwnFolder, PrefsAccess::Write})) __builtin_trap();
    return 0;
}
