/*
 * Compares and prints property values by the type they hold, so the expected text is read as that
 * type.
 */
#include "app/SameValue.h"

#include "app/ParseNumber.h"

#include <charconv>
#include <type_traits>

namespace app {

bool sameValue(const engine::PropertyValue& value, const std::string& expected) {
    return std::visit(
        [&expected](const auto& held) {
            using Held = std::decay_t<decltype(held)>;
            // Text that does not parse gives nullopt, which equals no number: "1700.0" against the
            // int 1700 is simply false, not an error.
            if constexpr (std::is_same_v<Held, std::string>)
                return held == expected;
            else
                return parseNumber<Held>(expected) == held;
        },
        value);
}

std::string valueText(const engine::PropertyValue& value) {
    return std::visit(
        [](const auto& held) {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<Held, std::string>) {
                return held;
            } else {
                // The shortest text that reads back as the same number: 34.6, not 34.599998.
                char text[32];
                // to_chars writes no terminating zero, so the end pointer it returns sets the
                // string's length.
                return std::string(text, std::to_chars(text, text + sizeof text, held).ptr);
            }
        },
        value);
}

} // namespace app
