/*
 * Translates key codes to names and back through one table.
 */
#include "platform/input/KeyCode.h"

#include <array>

namespace engine {

namespace {
// The order must match the KeyCode values, since positions are cast to codes and back. Too few
// names would still compile and leave empty ones at the end.
constexpr std::array<std::string_view, size_t(KeyCode::Count)> names{
    "None",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U",
    "V", "W", "X", "Y", "Z",
    "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9",
    "Space", "Return", "Escape", "Tab", "Backspace",
    "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt",
    "UpArrow", "DownArrow", "LeftArrow", "RightArrow",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12"};
} // namespace

std::optional<KeyCode> keyCodeFromName(std::string_view name) {
    // Starts at 1, so "None" gives nullopt just as an unknown name does.
    for (size_t i = 1; i < names.size(); ++i)
        if (names[i] == name) return KeyCode(i);
    return std::nullopt;
}

std::string_view keyName(KeyCode key) {
    size_t index = size_t(key);
    return index < names.size() ? names[index] : "None";
}

} // namespace engine
