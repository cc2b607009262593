#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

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
    enum class Type { Int, Float, String };

    explicit PrefValue(Type type) : type_(type) {}

    Type type_;
    int int_ = 0;
    float float_ = 0.f;
    std::string string_;
};

} // namespace app
