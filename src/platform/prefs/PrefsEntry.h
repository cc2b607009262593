#pragma once

#include <string>

namespace engine {

// One stored setting as the prefs tool shows it.
struct PrefsEntry {
    std::string key;
    std::string type;  // "int", "float" or "string"
    std::string value; // the value as text
};

} // namespace engine
