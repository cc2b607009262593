#pragma once

#include "platform/prefs/PrefsEntry.h"

#include <optional>
#include <string_view>

namespace app {

// The stored key with its type and value as text, or nullopt when it is absent.
std::optional<engine::PrefsEntry> storedEntry(std::string_view key);

} // namespace app
