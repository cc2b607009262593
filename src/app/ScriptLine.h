#pragma once

#include "app/ParseNumber.h"

#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace app {

// The words of one script line, read left to right. A word is a run of
// non-blank characters, or "double quoted" to hold blanks (object names may).
class ScriptLine {
public:
    // Says what is wrong with the line.
    class Malformed : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    explicit ScriptLine(std::string_view text) : rest_(text) {}

    // `what` names the missing word in the message.
    std::string word(std::string_view what);
    // A number from `low` to `high`, both included.
    template <class Number> Number numberIn(std::string_view what, Number low, Number high);
    // Everything after the words read so far, leading blanks dropped.
    std::string rest();
    // Throws when words are left over.
    void finish();

private:
    void skipBlanks();

    std::string_view rest_;
};

template <class Number>
Number ScriptLine::numberIn(std::string_view what, Number low, Number high) {
    const std::string text = word(what);
    const auto number = parseNumber<Number>(text);
    if (!number) throw Malformed(std::string(what) + " is not a number: " + text);
    if (*number < low || *number > high) {
        std::ostringstream range;
        range << what << " must be " << low << " to " << high << ", not " << text;
        throw Malformed(range.str());
    }
    return *number;
}

} // namespace app
