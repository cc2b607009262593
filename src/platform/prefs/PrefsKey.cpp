/*
 * Judges whether a key can be stored and spells out its control characters, so that the complaint
 * itself stays on one line.
 */
#include "platform/prefs/PrefsKey.h"

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {
// Without the cast, UTF-8 bytes from 0x80 up would be negative where char is signed and count as
// control characters.
bool isControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == '\x7f'; }
} // namespace

std::optional<std::string> keyProblem(std::string_view key) {
    if (key.empty()) return "the key is empty";
    if (std::any_of(key.begin(), key.end(), isControl))
        return "the key " + printableKey(key) + " holds a control character";
    return std::nullopt;
}

std::string printableKey(std::string_view key) {
    std::string text;
    for (char c : key) {
        if (!isControl(c)) {
            text += c;
            continue;
        }
        // Room for four characters and the terminator: a tab becomes \x09.
        char escaped[5];
        std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned char>(c));
        text += escaped;
    }
    return text;
}

} // namespace engine
