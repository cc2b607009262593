/*
 * Gives the game static access to one current PrefsStore. Reads, writes and saves are forwarded to
 * that store, and opening another replaces it, so settings do not carry over from one store to the
 * next. Typed reads share one template that supplies the default.
 */
#include "platform/prefs/PlayerPrefs.h"

#include "platform/core/Statics.h"
#include "platform/core/UserFolder.h"
#include "platform/prefs/PrefsStore.h"

#include <utility>

namespace engine {

namespace {

// Built on first use, so a call made during static initialisation already finds a store.
std::unique_ptr<PrefsStore>& current() {
    static std::unique_ptr<PrefsStore> store = PrefsStore::inMemory();
    return store;
}

PrefsStore& store() { return *current(); }

// Never read: its initialiser is what registers the reset, which drops the open store for an empty
// one in memory.
[[maybe_unused]] const bool registered = Statics::onReset([] { PlayerPrefs::openInMemory(); });

template <class T>
T read(std::string_view key, T def) {
    // Null stands for an absent key or another stored type, so an int 3 read as a float gives the
    // default.
    const T* value = store().get<T>(key);
    return value ? *value : std::move(def);
}

} // namespace

int PlayerPrefs::getInt(std::string_view key, int def) { return read<std::int32_t>(key, def); }
void PlayerPrefs::setInt(std::string_view key, int value) { store().set(key, std::int32_t{value}); }
float PlayerPrefs::getFloat(std::string_view key, float def) { return read<float>(key, def); }
void PlayerPrefs::setFloat(std::string_view key, float value) { store().set(key, value); }

std::string PlayerPrefs::getString(std::string_view key, std::string_view def) {
    return read<std::string>(key, std::string(def));
}

void PlayerPrefs::setString(std::string_view key, std::string_view value) { store().set(key, std::string(value)); }
bool PlayerPrefs::hasKey(std::string_view key) { return store().contains(key); }
void PlayerPrefs::deleteKey(std::string_view key) { store().erase(key); }
void PlayerPrefs::deleteAll() { store().clear(); }
void PlayerPrefs::save() { store().flush(); }
std::optional<std::string> PlayerPrefs::unsavedReason() { return store().unsavedReason(); }
bool PlayerPrefs::isSaved(std::string_view key) { return store().isSaved(key); }
void PlayerPrefs::reloadIfChangedElsewhere() { store().reloadIfChangedElsewhere(); }

void PlayerPrefs::openFile(const std::filesystem::path& path, PrefsOpening how) {
    // The new store is fully open before the assignment destroys the old one; if opening throws,
    // the assignment never happens and the current store stays in use.
    current() = PrefsStore::openFile(path, how);
}

void PlayerPrefs::openInMemory() { current() = PrefsStore::inMemory(); }
std::optional<std::filesystem::path> PlayerPrefs::keptAs() { return store().keptAs(); }

std::filesystem::path PlayerPrefs::defaultPath() {
    const auto folder = userFolder("XDG_DATA_HOME", ".local/share");
    if (!folder) throw PrefsError("Cannot place the stored settings: neither XDG_DATA_HOME nor HOME is set");
    return *folder / "flightgame" / "prefs.db";
}

std::vector<PlayerPrefs::Entry> PlayerPrefs::entries() { return store().entries(); }

} // namespace engine
