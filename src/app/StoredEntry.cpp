/*
 * Finds a key by scanning the entries PlayerPrefs lists, and returns a copy because the list is
 * local to the call.
 */
#include "app/StoredEntry.h"

#include "platform/prefs/PlayerPrefs.h"

#include <algorithm>

namespace app {

std::optional<engine::PrefsEntry> storedEntry(std::string_view key) {
    const auto entries = engine::PlayerPrefs::entries();
    const auto found = std::find_if(entries.begin(), entries.end(), [&](const auto& entry) { return entry.key == key; });
    if (found == entries.end()) return std::nullopt;
    return *found;
}

} // namespace app
