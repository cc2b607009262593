/*
 * Turns script text into commands ready to run, or into the first problem with its line number.
 * The first word of a line picks a reader from a table, and the reader takes the remaining words
 * in order, checks them and builds an Action without running it. A mistake on the last line is
 * therefore found before the first command plays. Readers throw Malformed, which parse turns into
 * a Problem. Each one uses up its line with finish() or rest(), so extra words cannot pass
 * unnoticed.
 */
#include "app/ScriptParser.h"

#include "app/ScriptActions.h"
#include "app/RunLimits.h"
#include "app/ScriptLine.h"
#include "platform/prefs/PrefsKey.h"

#include <map>

namespace app {

namespace {

using Action = ScriptCommand::Action;
using Malformed = ScriptLine::Malformed;
using CommandReader = Action (*)(ScriptLine&);
using ReaderTable = std::map<std::string, CommandReader, std::less<>>;

CommandReader lookUp(const ReaderTable& table, const std::string& name, std::string_view kind) {
    const auto found = table.find(name);
    if (found == table.end()) throw Malformed("unknown " + std::string(kind) + " " + name);
    return found->second;
}

bool downOrUp(ScriptLine& line) {
    const std::string state = line.word("down or up");
    if (state != "down" && state != "up") throw Malformed("expected down or up, found " + state);
    return state == "down";
}

// Commands that take one word and nothing after it.
template <Action (*make)(std::string)>
Action oneWord(ScriptLine& line, std::string_view what) {
    std::string value = line.word(what);
    line.finish();
    return make(std::move(value));
}

Action readWait(ScriptLine& line) {
    const float seconds = line.numberIn("seconds", 0.f, maxGameSeconds);
    line.finish();
    return actions::waitSeconds(seconds);
}

Action readFrames(ScriptLine& line) {
    // The int limits make numberIn parse an int, so "2.5" is refused here while readWait, with
    // float limits, takes it.
    const int count = line.numberIn("frame count", 0, maxFrames);
    line.finish();
    return actions::runFrames(count);
}

// oneWord has a second parameter for its message, so this wrapper gives it the signature the table
// holds.
Action readPress(ScriptLine& line) { return oneWord<actions::press>(line, "object path"); }

Action readKey(ScriptLine& line) {
    const bool down = downOrUp(line);
    const std::string name = line.word("key name");
    const auto key = engine::keyCodeFromName(name);
    if (!key) throw Malformed("unknown key " + name);
    line.finish();
    return actions::setKey(*key, down);
}

Action readButton(ScriptLine& line) {
    const bool down = downOrUp(line);
    std::string name = line.word("button name");
    line.finish();
    return actions::setButton(std::move(name), down);
}

Action readAxis(ScriptLine& line) {
    std::string name = line.word("axis name");
    const float value = line.numberIn("axis value", -1.f, 1.f);
    line.finish();
    return actions::setAxis(std::move(name), value);
}

// A key the store could not hold (or that would forge lines in a listing) is a typo.
std::string prefKey(ScriptLine& line) {
    std::string key = line.word("pref key");
    if (const auto problem = engine::keyProblem(key)) throw Malformed(*problem);
    return key;
}

// In "set pref PLAYER_CASH int 1700" the word "set" is already gone; what follows is read as the
// kind, the key, the type and the value.
Action readSet(ScriptLine& line) {
    if (const std::string what = line.word("pref"); what != "pref") throw Malformed("can only set pref, not " + what);
    std::string key = prefKey(line);
    const std::string type = line.word("pref type");
    // A string is the rest of the line, blanks and all.
    const std::string text = type == "string" ? line.rest() : line.word("value");
    // A string has already taken the whole line, so this catches words after a number: "int 17 00"
    // reads 17 and fails on "00".
    line.finish();
    try {
        return actions::setPref(std::move(key), PrefValue::parse(type, text));
    } catch (const PrefValue::Invalid& invalid) {
        // Rethrown as Malformed because parse catches nothing else; an Invalid would escape it
        // without a line number.
        throw Malformed(invalid.what());
    }
}

Action readFly(ScriptLine& line) {
    line.finish();
    return actions::fly();
}

Action readFight(ScriptLine& line) {
    const float seconds = line.numberIn("seconds", 0.f, maxGameSeconds);
    line.finish();
    return actions::fight(seconds);
}

Action readExpectPref(ScriptLine& line) {
    std::string key = prefKey(line);
    // No finish() is needed, as rest() leaves nothing. It keeps quotes as characters, so the
    // expected value is written without them, and an empty rest expects an empty string.
    return actions::expectPref(std::move(key), line.rest());
}

Action readExpectScene(ScriptLine& line) { return oneWord<actions::expectScene>(line, "scene name"); }
Action readExpectActive(ScriptLine& line) { return oneWord<actions::expectActive>(line, "object path"); }
Action readExpectInactive(ScriptLine& line) { return oneWord<actions::expectInactive>(line, "object path"); }

Action readExpectText(ScriptLine& line) {
    std::string path = line.word("object path");
    // Only the path is read as a word: expect text "Main Menu/Title" Fly away looks for the text
    // Fly away at a path that holds a blank.
    return actions::expectText(std::move(path), line.rest());
}

Action readExpectProperty(ScriptLine& line) {
    std::string path = line.word("object path");
    std::string name = line.word("property name");
    return actions::expectProperty(std::move(path), std::move(name), line.rest());
}

Action readExpectLog(ScriptLine& line) {
    std::string text = line.rest();
    // Every line contains the empty text; that expects nothing.
    if (text.empty()) throw Malformed("missing log text");
    return actions::expectLog(std::move(text));
}

Action readExpect(ScriptLine& line) {
    static const ReaderTable expectations{
        {"pref", readExpectPref},     {"scene", readExpectScene}, {"active", readExpectActive},
        {"inactive", readExpectInactive}, {"text", readExpectText},   {"log", readExpectLog},
        {"property", readExpectProperty},
    };
    // The chosen reader goes on where this word ended: in "expect scene Level", "scene" is taken
    // here and "Level" by readExpectScene.
    return lookUp(expectations, line.word("what to expect"), "expectation")(line);
}

const ReaderTable commands{
    {"wait", readWait}, {"frames", readFrames}, {"press", readPress}, {"key", readKey},
    {"button", readButton}, {"axis", readAxis}, {"set", readSet}, {"fly", readFly}, {"fight", readFight},
    {"expect", readExpect},
};

// Blanks around a line mean nothing; a Windows line end neither.
std::string_view trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    // For "  wait 2 \r" the first kept character is at 2 and the last at 7, so 7 - 2 + 1 = 6
    // characters remain: "wait 2".
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

} // namespace

std::variant<Script, ScriptParser::Problem> ScriptParser::parse(std::istream& in) {
    Script script;
    std::string raw;
    // Skipped lines are counted too, so the number matches the line in the script file.
    for (int number = 1; std::getline(in, raw); ++number) {
        const std::string_view text = trimmed(raw);
        // A # starts a comment only as the first character after blanks; later in a line it
        // belongs to the command.
        if (text.empty() || text.front() == '#') continue;
        try {
            ScriptLine line(text);
            const CommandReader read = lookUp(commands, line.word("command"), "command");
            // The text is copied because it is a view into raw, which the next getline overwrites.
            script.push_back({number, std::string(text), read(line)});
        } catch (const Malformed& malformed) {
            // Returning here drops the commands read so far, so a script with a mistake is not
            // played in part.
            return Problem{number, malformed.what()};
        }
    }
    return script;
}

} // namespace app
