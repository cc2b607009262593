#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// What makes `key` unfit to be stored (empty, or a control character, which would
// break the one-line-a-key listing of the prefs tool); nullopt for a good key.
std::optional<std::string> keyProblem(std::string_view key);

// The key on one line, control characters written as \xNN, for messages.
std::string printableKey(std::string_view key);

} // namespace engine
