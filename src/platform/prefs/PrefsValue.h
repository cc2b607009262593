#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace engine {

// A stored setting's value; the alternative's index is its type code in the file.
using PrefsValue = std::variant<std::int32_t, float, std::string>;

} // namespace engine
