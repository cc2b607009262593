#pragma once

#include "platform/core/Inspectable.h"

#include <string>

namespace app {

// A value against the text a script expects: an int or a float compares as a number
// of its kind ("0.50" matches 0.5, "1700.0" is no int), text exactly.
bool sameValue(const engine::PropertyValue& value, const std::string& expected);

// The value as a script would write it.
std::string valueText(const engine::PropertyValue& value);

} // namespace app
