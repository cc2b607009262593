#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using engine::PlayerPrefs;

// A folder of this process's own; each input becomes the store file in it.
const fs::path& folder() {
    static const fs::path made = [] {
        std::string pattern = (fs::temp_directory_path() / "flightgame-prefs-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        std::atexit([] { fs::remove_all(folder()); });
        return fs::path(pattern);
    }();
    return made;
}

// Files moved aside and the logs of the last input go before the next one.
void emptyFolder() {
    for (const auto& entry : fs::directory_iterator(folder())) fs::remove_all(entry.path());
}

// What the game does with an opened store: read every key, write and delete one.
void useStore() {
    for (const auto& entry : PlayerPrefs::entries()) {
        PlayerPrefs::getInt(entry.key);
        PlayerPrefs::getFloat(entry.key);
        PlayerPrefs::getString(entry.key);
    }
    PlayerPrefs::setString("playerName", "Ace Pilot");
    PlayerPrefs::deleteKey("playerName");
}

} // namespace

// Any bytes as the file at the store's place, opened the way the game and the tool open it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    emptyFolder();
    const fs::path store = folder() / "prefs.db";
    std::ofstream(store, std::ios::binary).write(reinterpret_cast<const char*>(data), std::streamsize(size));
    try {
        PlayerPrefs::openFile(store);
        useStore();
    } catch (const engine::PrefsError&) {
        // A place that cannot hold a store is refused with the reason.
    }
    PlayerPrefs::openInMemory();  // closes the file
    engine::Log::clear();
    return 0;
}
