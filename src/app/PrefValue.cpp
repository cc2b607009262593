/*
 * Checks a type word and a text while a setting is being read, then writes the typed result
 * through the matching PlayerPrefs setter, so a bad number throws Invalid before the store is
 * touched.
 */
#include "app/PrefValue.h"

#include "app/ParseNumber.h"
#include "platform/prefs/PlayerPrefs.h"

namespace app {

PrefValue PrefValue::parse(std::string_view type, const std::string& text) {
    if (type == "string") return PrefValue(text);
    if (type == "int") {
        // The whole text must parse: "1700.0", "12 " and "2147483648" each give nullopt and so
        // throw, instead of being cut short or clamped.
        const auto number = parseNumber<int>(text);
        if (!number) throw Invalid("not a 32-bit integer: " + text);
        return PrefValue(*number);
    }
    if (type == "float") {
        const auto number = parseNumber<float>(text);
        if (!number) throw Invalid("not a finite float: " + text);
        return PrefValue(*number);
    }
    throw Invalid("unknown type " + std::string(type) + " (int, float or string)");
}

void PrefValue::storeAt(std::string_view key) const {
    struct Store {
        std::string_view key;
        void operator()(int value) const { engine::PlayerPrefs::setInt(key, value); }
        void operator()(float value) const { engine::PlayerPrefs::setFloat(key, value); }
        void operator()(const std::string& value) const { engine::PlayerPrefs::setString(key, value); }
    };
    std::visit(Store{key}, value_);
}

} // namespace app
