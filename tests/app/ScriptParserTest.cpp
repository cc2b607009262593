/*
 * Feeds script text to ScriptParser::parse and checks its two outcomes: a Script, whose commands
 * carry their line number, text and action, or a Problem with the number and reason of the first
 * malformed line. Only parsing is tested: no engine is created and no action is called. The tests
 * pick the outcome they want with std::get_if, which yields null when the variant holds the other
 * one.
 */
#include "app/ScriptParser.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

namespace {

using app::Script;
using app::ScriptParser;
using testing::HasSubstr;

// The stream lives only for this call, so the result has to hold its own copies of the text.
std::variant<Script, ScriptParser::Problem> parse(const std::string& text) {
    std::istringstream in(text);
    return ScriptParser::parse(in);
}

TEST(ScriptParser, ReadsEveryCommandAndSkipsCommentsAndBlankLines) {
    const auto parsed = parse(
        "# a run through the menu\n"
        "wait 1.5\n"
        "frames 3\n"
        "\n"
        "press \"Main Menu/Play\"\n"
        "key down Space\n"
        "key up LeftShift\n"
        "button down Gear\n"
        "button up Gear\n"
        "axis Roll -0.5\n"
        "set pref PLAYER_CASH int 1700\n"
        "set pref Jetspeed float 0.25\n"
        "set pref playerName string Ace Pilot\n"
        "fly\n"
        "expect pref PLAYER_CASH 1700\n"
        "expect scene startMenu\n"
        "expect active Canvas/Play\n"
        "expect inactive Canvas/ExitDialog\n"
        "expect text Canvas/Cash/Label $ 1,700\n"
        "expect log Level 1 started\n"
        "   # an indented comment\r\n"
        "  frames 0  \r\n");
    const auto* script = std::get_if<Script>(&parsed);
    // The message after << is evaluated only when the assertion fails, that is when the variant
    // does hold a Problem; on success std::get would throw here.
    ASSERT_TRUE(script) << std::get<ScriptParser::Problem>(parsed).problem;
    ASSERT_EQ(script->size(), 19u);
    EXPECT_EQ(script->front().line, 2);
    EXPECT_EQ(script->front().text, "wait 1.5");
    EXPECT_EQ((*script)[2].line, 5);
    EXPECT_EQ(script->back().line, 22);
    // The indentation, the trailing spaces and the carriage return of a Windows line ending are
    // all stripped from the stored text.
    EXPECT_EQ(script->back().text, "frames 0");
    for (const auto& command : *script) EXPECT_TRUE(command.action) << command.text;
}

TEST(ScriptParser, TheLimitsThemselvesAreAllowed) {
    // The ranges include both ends; the malformed rows in the next test begin just beyond them,
    // for example at 86400.5 and 1.01.
    const auto parsed = parse("wait 86400\nframes 5184000\naxis Roll 1\naxis Roll -1\n");
    const auto* script = std::get_if<Script>(&parsed);
    ASSERT_TRUE(script) << std::get<ScriptParser::Problem>(parsed).problem;
    EXPECT_EQ(script->size(), 4u);
}

TEST(ScriptParser, NamesTheFirstMalformedLine) {
    // Several rows separate faults that look alike. 1e30 is a number but out of range, while inf
    // and nan do not count as numbers at all. A pair of quotes with nothing between them is a word
    // that is present but empty, so it gives "the key is empty" and not "missing pref key". A
    // control character is shown in escaped form, so the message itself stays printable.
    const struct {
        const char* line;
        const char* problem;
    } cases[] = {
        {"glide 3", "unknown command glide"},
        {"fly 3", "unexpected \"3\""},
        {"wait", "missing seconds"},
        {"wait soon", "seconds is not a number: soon"},
        {"wait -1", "seconds must be 0 to 86400, not -1"},
        {"wait 86400.5", "seconds must be 0 to 86400, not 86400.5"},
        {"wait 1e30", "seconds must be 0 to 86400"},
        {"wait inf", "seconds is not a number"},
        {"wait 1 2", "unexpected \"2\""},
        {"frames 1.5", "frame count is not a number"},
        {"frames -2", "frame count must be 0 to 5184000, not -2"},
        {"frames 5184001", "frame count must be 0 to 5184000"},
        {"press", "missing object path"},
        {"press \"Main Menu/Play", "unclosed quote"},
        {"press Canvas Play", "unexpected \"Play\""},
        {"key down Enter", "unknown key Enter"},
        {"key press A", "expected down or up, found press"},
        {"key down", "missing key name"},
        {"button down", "missing button name"},
        {"button held Gear", "expected down or up"},
        {"axis Roll", "missing axis value"},
        {"axis Roll nan", "axis value is not a number"},
        {"axis Roll 1.01", "axis value must be -1 to 1, not 1.01"},
        {"axis Pitch -2", "axis value must be -1 to 1, not -2"},
        {"set score PLAYER_CASH int 1", "can only set pref"},
        {"set pref PLAYER_CASH", "missing pref type"},
        {"set pref PLAYER_CASH double 1", "unknown type double"},
        {"set pref PLAYER_CASH int", "missing value"},
        {"set pref PLAYER_CASH int 2147483648", "not a 32-bit integer"},
        {"set pref PLAYER_CASH int 17 00", "unexpected \"00\""},
        {"set pref \"\" int 1", "the key is empty"},
        {"expect pref \"\" 1", "the key is empty"},
        {"set pref key\x01 int 1", "the key key\\x01 holds a control character"},
        {"set pref Jetspeed float nan", "not a finite float"},
        {"expect", "missing what to expect"},
        {"expect colour Play", "unknown expectation colour"},
        {"expect pref", "missing pref key"},
        {"expect scene", "missing scene name"},
        {"expect scene start Menu", "unexpected \"Menu\""},
        {"expect active", "missing object path"},
        {"expect inactive", "missing object path"},
        {"expect text", "missing object path"},
        {"expect log", "missing log text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // Comments and blank lines count, so the number is the one an editor shows.
        const auto parsed = parse(std::string("# setup\n\nframes 1\n") + c.line + "\nthis line is never read\n");
        const auto* problem = std::get_if<ScriptParser::Problem>(&parsed);
        ASSERT_TRUE(problem);
        EXPECT_EQ(problem->line, 4);
        EXPECT_THAT(problem->problem, HasSubstr(c.problem));
    }
}

TEST(ScriptParser, ReadsPropertyExpectations) {
    // A path with a space needs quotes because more words follow it. The expected value is the
    // rest of the line, so Ace Pilot needs none.
    const auto parsed = parse("expect property \"Main Menu/Falcon\" texture FalconDesert\n"
                              "expect property Falcon playerName Ace Pilot\n");
    const auto* script = std::get_if<Script>(&parsed);
    ASSERT_TRUE(script) << std::get<ScriptParser::Problem>(parsed).problem;
    EXPECT_EQ(script->size(), 2u);

    // A missing value is not among the faults: an expectation without one is accepted and means an
    // empty value, as for the texture of a renderer that has no material.
    const struct {
        const char* line;
        const char* problem;
    } cases[] = {
        {"expect property", "missing object path"},
        {"expect property Falcon", "missing property name"},
        {"expect property \"Falcon texture", "unclosed quote"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const auto malformed = parse(std::string("frames 1\n") + c.line + "\n");
        const auto* problem = std::get_if<ScriptParser::Problem>(&malformed);
        ASSERT_TRUE(problem);
        EXPECT_EQ(problem->line, 2);
        EXPECT_THAT(problem->problem, HasSubstr(c.problem));
    }
}

} // namespace
