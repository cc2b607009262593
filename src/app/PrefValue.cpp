#include "app/PrefValue.h"

#include "app/ParseNumber.h"
#include "platform/prefs/PlayerPrefs.h"

namespace app {

PrefValue PrefValue::parse(std::string_view type, const std::string& text) {
    if (type == "string") {
        PrefValue value(Type::String);
        value.string_ = text;
        return value;
    }
    if (type == "int") {
        const auto number = parseNumber<int>(text);
        if (!number) throw Invalid("not a 32-bit integer: " + text);
        PrefValue value(Type::Int);
        value.int_ = *number;
        return value;
    }
    if (type == "float") {
        const auto number = parseNumber<float>(text);
        if (!number) throw Invalid("not a finite float: " + text);
        PrefValue value(Type::Float);
        value.float_ = *number;
        return value;
    }
    throw Invalid("unknown type " + std::string(type) + " (int, float or string)");
}

void PrefValue::storeAt(std::string_view key) const {
    switch (type_) {
    case Type::Int: engine::PlayerPrefs::setInt(key, int_); return;
    case Type::Float: engine::PlayerPrefs::setFloat(key, float_); return;
    case Type::String: engine::PlayerPrefs::setString(key, string_); return;
    }
}

} // namespace app
