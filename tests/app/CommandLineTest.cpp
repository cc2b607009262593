/*
 * Checks how the program's arguments become a CommandLine. parse() returns an optional: filled in
 * when the words make sense, empty after writing the problem and the usage to the given stream.
 * The accepting tests look at the parsed fields and at the limits of their ranges, while the last
 * test walks a table of refused lines. The two belong together, since a limit is shown by the
 * value that passes in one and the next value that fails in the other.
 */
#include "app/CommandLine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

using app::CommandLine;
using testing::HasSubstr;

TEST(CommandLine, ReadsEveryGameFlag) {
    std::ostringstream err;
    const auto parsed = CommandLine::parse({"--headless", "--scene", "Garage", "--seconds", "2.5", "--seed", "42",
                                            "--prefs", "/tmp/p.db", "--script", "run.txt", "--screenshot", "shot.png",
                                            "--bot", "--demo", "--level", "3", "--aircraft", "2"},
                                           err);
    // On failure the parser's own message is added to the test output, which names the flag that
    // was refused.
    ASSERT_TRUE(parsed) << err.str();
    EXPECT_EQ(parsed->mode, CommandLine::Mode::Game);
    EXPECT_TRUE(parsed->headless);
    EXPECT_EQ(parsed->scene, "Garage");
    EXPECT_EQ(parsed->seconds, 2.5f);
    EXPECT_EQ(parsed->seed, 42u);
    EXPECT_EQ(parsed->prefs, "/tmp/p.db");
    EXPECT_EQ(parsed->script, "run.txt");
    EXPECT_EQ(parsed->screenshot, "shot.png");
    EXPECT_EQ(parsed->storeLocation(), "/tmp/p.db");
    EXPECT_TRUE(parsed->bot);
    EXPECT_TRUE(parsed->demo);
    EXPECT_EQ(parsed->level, 3);
    EXPECT_EQ(parsed->aircraft, 2);
    EXPECT_TRUE(parsed->wantsBot());
}

TEST(CommandLine, AdsAndDateSetTheNetworksAndTheCalendarDay) {
    std::ostringstream err;
    const auto parsed = CommandLine::parse({"--ads", "first:fill=0;video:result=skipped", "--date", "2024-02-29"}, err);
    ASSERT_TRUE(parsed) << err.str();
    EXPECT_EQ(parsed->ads.first.fillRate, 0.f);
    EXPECT_EQ(parsed->ads.video.result, engine::ShowResult::Skipped);
    // The second network was not named and keeps its default fill rate of 1.
    EXPECT_EQ(parsed->ads.second.fillRate, 1.f);
    // 29 February exists in 2024, so it passes; the table below refuses 2026-02-30.
    EXPECT_EQ(parsed->date, engine::DateTime::fromDate(2024, 2, 29));
}

TEST(CommandLine, WindowSizeIsWidthByHeightAndDefaultsToTheReference) {
    std::ostringstream err;
    const auto parsed = CommandLine::parse({"--window", "800x600"}, err);
    ASSERT_TRUE(parsed) << err.str();
    EXPECT_EQ(parsed->window.width, 800);
    EXPECT_EQ(parsed->window.height, 600);
    EXPECT_EQ(CommandLine::parse({}, err)->window.width, 1280);
}

TEST(CommandLine, NoWordsPlaysTheGameWithAWindow) {
    std::ostringstream err;
    const auto parsed = CommandLine::parse({}, err);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->mode, CommandLine::Mode::Game);
    EXPECT_FALSE(parsed->headless);
    // These are optionals, so the test asks whether a value is present: a given seed of 0 would
    // still count as set.
    EXPECT_FALSE(parsed->scene || parsed->seconds || parsed->seed || parsed->script);
    EXPECT_FALSE(parsed->wantsBot());
}

TEST(CommandLine, ADayOfGameSecondsIsTheLongestRun) {
    std::ostringstream err;
    // 24 * 60 * 60 = 86400 is itself allowed. The table below refuses 86400.5, a value that float
    // can still tell apart from the limit.
    const auto parsed = CommandLine::parse({"--seconds", "86400"}, err);
    ASSERT_TRUE(parsed) << err.str();
    EXPECT_EQ(parsed->seconds, 86400.f);
}

TEST(CommandLine, LevelIsTheGamesZeroBasedIndex) {
    // The two ends of the flight levels' range; -1 and 10 are refused below.
    for (const char* level : {"0", "9"}) {
        std::ostringstream err;
        const auto parsed = CommandLine::parse({"--bot", "--level", level}, err);
        ASSERT_TRUE(parsed) << err.str();
        EXPECT_EQ(parsed->level, std::stoi(level));
    }
}

TEST(CommandLine, PrefsTakesEveryWordAfterIt) {
    std::ostringstream err;
    // The word prefs ends flag parsing. What follows is handed on untouched, so "--1" reaches the
    // command as a value instead of being refused as an unknown flag. The --prefs option in front
    // of it picks the store and is allowed in this mode.
    const auto parsed = CommandLine::parse({"--prefs", "x.db", "prefs", "set", "PLAYER_CASH", "int", "--1"}, err);
    ASSERT_TRUE(parsed) << err.str();
    EXPECT_EQ(parsed->mode, CommandLine::Mode::Prefs);
    EXPECT_EQ(parsed->prefs, "x.db");
    EXPECT_THAT(parsed->prefsArgs, testing::ElementsAre("set", "PLAYER_CASH", "int", "--1"));
}

TEST(CommandLine, HelpAndVersionAreTheirOwnModes) {
    for (const auto& [flag, mode] : {std::pair{"--help", CommandLine::Mode::Help},
                                     std::pair{"--version", CommandLine::Mode::Version}}) {
        std::ostringstream err;
        const auto parsed = CommandLine::parse({flag}, err);
        ASSERT_TRUE(parsed) << err.str();
        EXPECT_EQ(parsed->mode, mode);
    }
}

TEST(CommandLine, ProblemsPrintTheUsage) {
    // Rows check single values as well as combinations. A flag is not taken as another flag's
    // value, so "--scene --headless" lacks one. The seed 4294967296 is 2^32, one more than 32 bits
    // can hold. "nan" needs its own row because comparisons with NaN are false and could slip past
    // a range check. With --shooter the level range shifts: 0, fine for a flight, is refused. The
    // monkey needs both --headless and --seconds and shares the run with neither bot nor script.
    const struct {
        std::vector<std::string> args;
        const char* problem;
    } cases[] = {
        {{"--fly"}, "unknown argument --fly"},
        {{"Garage"}, "unknown argument Garage"},
        {{"--scene"}, "--scene needs a value"},
        {{"--scene", "--headless"}, "--scene needs a value"},
        {{"--headless", "--prefs"}, "--prefs needs a value"},
        {{"--seconds", "soon"}, "bad value for --seconds: soon"},
        {{"--seconds", "-1"}, "bad value for --seconds: -1"},
        {{"--seconds", "nan"}, "bad value for --seconds: nan"},
        {{"--seconds", "inf"}, "bad value for --seconds: inf"},
        {{"--seconds", "86400.5"}, "bad value for --seconds: 86400.5"},
        {{"--seconds", "1e30"}, "bad value for --seconds: 1e30"},
        {{"--headless", "--headless"}, "--headless is given twice"},
        {{"--prefs", "a.db", "--seconds", "1", "--prefs", "b.db"}, "--prefs is given twice"},
        {{"--bot", "--level", "1", "--level", "2"}, "--level is given twice"},
        {{"--seed", "-3"}, "bad value for --seed: -3"},
        {{"--seed", "4294967296"}, "bad value for --seed: 4294967296"},
        {{"--script", ""}, "bad value for --script"},
        {{"--level", "-1"}, "bad value for --level: -1"},
        {{"--level", "10"}, "bad value for --level: 10"},
        {{"--level", "two"}, "bad value for --level: two"},
        {{"--bot", "--shooter", "--level", "0"}, "bad value for --level: 0"},
        {{"--bot", "--shooter", "--level", "11"}, "bad value for --level: 11"},
        {{"--bot", "--difficulty", "1"}, "--difficulty belongs to --shooter"},
        {{"--bot", "--aircraft", "4"}, "bad value for --aircraft: 4"},
        {{"--monkey", "--seconds", "5"}, "--monkey needs --headless and --seconds"},
        {{"--headless", "--monkey"}, "--monkey needs --headless and --seconds"},
        {{"--headless", "--monkey", "--seconds", "5", "--bot"}, "--monkey plays on its own"},
        {{"--headless", "--monkey", "--seconds", "5", "--script", "a.txt"}, "--monkey plays on its own"},
        {{"--bot", "--aircraft", "-1"}, "bad value for --aircraft: -1"},
        {{"--bot", "--shooter", "--level", "1", "--aircraft", "1"}, "--aircraft belongs to the flight levels"},
        {{"--headless", "prefs", "list"}, "prefs takes no game flags"},
        {{"--bot", "--prefs", "x.db", "prefs", "list"}, "prefs takes no game flags"},
        {{"--ads", "third:fill=1"}, "bad value for --ads: unknown network \"third\""},
        {{"--date", "2026-02-30"}, "bad value for --date: 2026-02-30"},
        {{"--date", "26-2-3"}, "bad value for --date: 26-2-3"},
        {{"--window", "800"}, "bad value for --window: 800"},
        {{"--window", "800x"}, "bad value for --window: 800x"},
        {{"--window", "100x100"}, "bad value for --window: 100x100"},
    };
    for (const auto& c : cases) {
        // Rows have no names, so the trace prints the arguments of the one that failed.
        SCOPED_TRACE(testing::PrintToString(c.args));
        // A new stream for each row, so that an earlier message cannot satisfy this row's check.
        std::ostringstream err;
        EXPECT_FALSE(CommandLine::parse(c.args, err));
        EXPECT_THAT(err.str(), HasSubstr(c.problem));
        // The usage must follow whatever the problem was, so a caller need not print it.
        EXPECT_THAT(err.str(), HasSubstr(CommandLine::usage));
    }
}

} // namespace
