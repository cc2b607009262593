#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace app {

// A setting as the prefs tool and scripts write it: a type word and the value's text.
class PrefValue {
public:
    // Says what is wrong with the type or the text.
    class Invalid : public std::invalid_argument {
    public:
        using std::invalid_argument::invalid_argument;
    };

    // `type` is "int", "float" or "string"; numbers must be whole and in range,
    // floats finite (no screen could show NaN).
    static PrefValue parse(std::string_view type, const std::string& text);

    void storeAt(std::string_view key) const;

private:
    explicit PrefValue(std::variant<int, float, std::string> value) : value_(std::move(value)) {}

    std::variant<int, float, std::string> value_;
};

} // namespace app
