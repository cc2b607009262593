/*
 * Cuts words off the front of a view, so the text given to the constructor must outlive the
 * ScriptLine; the returned words are copies.
 */
#include "app/ScriptLine.h"

namespace app {

namespace {
bool blank(char c) { return c == ' ' || c == '\t'; }
} // namespace

void ScriptLine::skipBlanks() {
    while (!rest_.empty() && blank(rest_.front())) rest_.remove_prefix(1);
}

std::string ScriptLine::word(std::string_view what) {
    skipBlanks();
    if (rest_.empty()) throw Malformed("missing " + std::string(what));
    if (rest_.front() == '"') {
        // There is no escape: the next quote ends the word, "" is an empty word, and characters
        // right after the closing quote begin the next word.
        const size_t close = rest_.find('"', 1);
        if (close == std::string_view::npos) throw Malformed("unclosed quote in " + std::string(what));
        std::string quoted(rest_.substr(1, close - 1));
        rest_.remove_prefix(close + 1);
        return quoted;
    }
    size_t end = 0;
    while (end < rest_.size() && !blank(rest_[end])) ++end;
    std::string plain(rest_.substr(0, end));
    rest_.remove_prefix(end);
    return plain;
}

std::string ScriptLine::rest() {
    skipBlanks();
    std::string text(rest_);
    rest_ = {};
    return text;
}

void ScriptLine::finish() {
    skipBlanks();
    if (!rest_.empty()) throw Malformed("unexpected \"" + std::string(rest_) + "\" at the end");
}

} // namespace app
