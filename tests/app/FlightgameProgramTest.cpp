/*
 * Runs the built flightgame program as a child process and checks what a shell would see: exit
 * status, stdout, stderr and the files left behind. Each test has its own scratch folder through
 * ProgramRunner, so runs within one test share state only through the files in it. Script runs
 * write their script into that folder and then go the same way as other headless runs. The
 * statuses checked are 0 for success, 1 for an expectation or command that fails while playing,
 * and 2 for input that is refused.
 */
#include "ProgramRunner.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

namespace {

using testing::HasSubstr;

// ProgramRunner is a protected base, so test bodies, which gtest turns into derived classes, can
// use run, store and folder directly.
class FlightgameProgram : public testing::Test, protected ProgramRunner {
protected:
    // The fixed arguments come first and are not merged with the caller's, so passing --headless
    // again really puts it on the command line twice; the repeated-flag case depends on that.
    ProgramRun runHeadless(const std::vector<std::string>& flags) {
        std::vector<std::string> args{"--headless", "--prefs", store};
        args.insert(args.end(), flags.begin(), flags.end());
        return run(args);
    }

    ProgramRun runScript(const std::string& script, std::vector<std::string> flags = {}) {
        // The temporary stream closes at the end of this statement, so the whole script is on disk
        // before the program starts.
        std::ofstream(folder / "run.script") << script;
        flags.insert(flags.begin(), {"--script", (folder / "run.script").string()});
        return runHeadless(flags);
    }
};

TEST_F(FlightgameProgram, PrefsSetThenGetRoundTrips) {
    // Set and get are two processes, so the value can only travel through the store file.
    EXPECT_EQ(run({"--prefs", store, "prefs", "set", "PLAYER_CASH", "int", "1700"}).status, 0);
    const auto got = run({"--prefs", store, "prefs", "get", "PLAYER_CASH"});
    EXPECT_EQ(got.status, 0);
    EXPECT_EQ(got.out, "1700\n");
}

TEST_F(FlightgameProgram, AScriptWhoseExpectationsHoldExitsWith0AndKeepsItsWrites) {
    const auto result = runScript(
        "# the first scene of the build\n"
        "expect scene consent\n"
        "set pref PLAYER_CASH int 1700\n"
        "wait 0.5\n"
        "frames 2\n"
        "key down Space\n"
        "button down Gear\n"
        "axis Roll 1\n"
        "expect pref PLAYER_CASH 1700\n",
        {"--seconds", "1", "--seed", "7"});
    EXPECT_EQ(result.status, 0) << result.err;
    // The script has already seen the value in its own run; reading it from a second process shows
    // that it outlived the first.
    EXPECT_EQ(run({"--prefs", store, "prefs", "get", "PLAYER_CASH"}).out, "1700\n");
}

TEST_F(FlightgameProgram, StartsAtTheSceneNamedOrNumbered) {
    EXPECT_EQ(runScript("expect scene Garage\n", {"--scene", "Garage"}).status, 0);
    // Index 6 has to resolve to the scene called level, so a change in the build's scene order
    // breaks this line.
    EXPECT_EQ(runScript("expect scene level\n", {"--scene", "6"}).status, 0);
}

TEST_F(FlightgameProgram, TheFirstFailedExpectationExitsWith1NamingItsLine) {
    const auto result = runScript("expect scene consent\n\nexpect scene Garage\nexpect scene shooter\n");
    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.err, HasSubstr("line 3: expect scene Garage: the active scene is consent"));
    EXPECT_THAT(result.err, Not(HasSubstr("shooter")));
}

TEST_F(FlightgameProgram, FlyOutsideTheLevelExitsWith1) {
    const auto result = runScript("frames 1\nfly\n");
    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.err, HasSubstr("line 2: fly: the active scene is consent, not the level"));
}

TEST_F(FlightgameProgram, AMalformedScriptExitsWith2BeforeAnyFrame) {
    const auto result = runScript("set pref PLAYER_CASH int 1700\nwait 1\nwiat 2\n");
    EXPECT_EQ(result.status, 2);
    EXPECT_THAT(result.err, HasSubstr("line 3: unknown command wiat"));
    EXPECT_FALSE(std::filesystem::exists(store));
}

TEST_F(FlightgameProgram, HelpDescribesEveryFlagTheStoreAndTheExitStatuses) {
    const auto result = run({"--help"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    // The two leading spaces and the trailing space tie each match to an entry in the help list,
    // so a flag that is merely mentioned in another entry's text does not count.
    for (const char* line : {"  --headless ", "  --scene NAME|INDEX ", "  --seconds N ", "  --seed S ",
                             "  --prefs PATH ", "  --script FILE ", "  --screenshot FILE ", "  --bot ", "  --demo ",
                             "  --level N ", "  --help ", "  --version ", "  prefs list ", "  prefs get KEY ",
                             "  prefs set KEY int|float|string VALUE ", "  prefs reset ",
                             "Usage: flightgame [OPTION]...", "$XDG_DATA_HOME/flightgame/prefs.db",
                             "~/.local/share/flightgame/prefs.db",
                             "Exit status:\n  0 ", "\n  1 ", "\n  2 "})
        EXPECT_THAT(result.out, HasSubstr(line));
}

TEST_F(FlightgameProgram, VersionPrintsTheBuildsVersion) {
    const auto result = run({"--version"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "flightgame " FLIGHTGAME_VERSION "\n");
}

TEST_F(FlightgameProgram, AnUnknownFlagPrintsTheUsageToStderr) {
    const auto result = run({"--fly"});
    EXPECT_EQ(result.status, 2);
    // Nothing goes to stdout, so a caller that captures the output does not mistake the usage text
    // for a result.
    EXPECT_EQ(result.out, "");
    EXPECT_THAT(result.err, HasSubstr("unknown argument --fly\nusage: flightgame"));
}

TEST_F(FlightgameProgram, BadCommandLinesExitWith2) {
    // The row with --level and --seconds expects the same message as the one with --bot and
    // --scene, so --level counts as bot play even without --bot.
    const struct {
        std::vector<std::string> args;
        std::string problem;
    } cases[] = {
        {{"--fly"}, "usage: flightgame"},
        {{"--headless", "--seconds"}, "usage: flightgame"},
        {{"--headless", "--prefs", store, "--scene", "nowhere"}, "no scene nowhere"},
        {{"--headless", "--prefs", store, "--scene", "5"}, "no scene 5"},
        {{"--headless", "--prefs", store, "--script", "/no/such.script"}, "cannot read the script"},
        {{"--headless", "--prefs", store, "--bot", "--scene", "Garage"}, "the bot plays on its own"},
        {{"--headless", "--prefs", store, "--level", "3", "--seconds", "4"}, "the bot plays on its own"},
        {{"--headless", "--prefs", store, "--screenshot", "shot.png"}, "--screenshot needs the window"},
        // A folder cannot hold a store.
        {{"--headless", "--prefs", folder.path().string(), "--seconds", "1"}, folder.path().string()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        const auto result = run(c.args);
        EXPECT_EQ(result.status, 2);
        EXPECT_THAT(result.err, HasSubstr(c.problem));
    }
}

// Each is refused before the first frame and before the store is touched.
TEST_F(FlightgameProgram, OutOfRangeAndRepeatedInputsExitWith2) {
    const struct {
        std::string script;  // none when empty
        std::vector<std::string> flags;
        std::string problem;
    } cases[] = {
        {"", {"--seconds", "1e30"}, "bad value for --seconds: 1e30"},
        {"", {"--seconds", "86401"}, "bad value for --seconds: 86401"},
        {"", {"--seconds", "inf"}, "bad value for --seconds: inf"},
        {"", {"--seconds", "nan"}, "bad value for --seconds: nan"},
        {"", {"--seconds", "1", "--seconds", "2"}, "--seconds is given twice"},
        {"", {"--headless"}, "--headless is given twice"},
        {"", {"--script", folder.path().string()}, "is a folder"},
        {"wait 86401\n", {}, "line 1: seconds must be 0 to 86400, not 86401"},
        {"wait 1e30\n", {}, "line 1: seconds must be 0 to 86400, not 1e30"},
        {"frames 1\nframes 5184001\n", {}, "line 2: frame count must be 0 to 5184000, not 5184001"},
        {"wait nan\n", {}, "line 1: seconds is not a number: nan"},
        {"axis Roll 1.5\n", {}, "line 1: axis value must be -1 to 1, not 1.5"},
        {"axis Pitch -inf\n", {}, "line 1: axis value is not a number: -inf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script + testing::PrintToString(c.flags));
        // An empty script must not go through runScript, which would add its own --script flag:
        // the row that passes a folder to --script would then be refused for the repeated flag
        // instead.
        const auto result = c.script.empty() ? runHeadless(c.flags) : runScript(c.script, c.flags);
        EXPECT_EQ(result.status, 2);
        EXPECT_THAT(result.err, HasSubstr(c.problem));
        // The rows share one store path, so a row that created the store would make the rows after
        // it fail here too.
        EXPECT_FALSE(std::filesystem::exists(store));
    }
}

// The menu logs its "ShowLevels==" line on its first frame; a damaged store is warned about.
TEST_F(FlightgameProgram, TheLogGoesToItsFileAndOnlyProblemsToTheTerminalUnlessVerbose) {
    // A database header on garbage: damaged, so moved aside with a warning (a text file would be refused).
    std::ofstream(store) << std::string("SQLite format 3\0", 16) << std::string(2000, 'Z');
    // A damaged store does not stop the game: the run still ends with 0. The warning has to reach
    // both the terminal and the log file, the menu's line only the file.
    const auto quiet = run({"--headless", "--prefs", store, "--scene", "startMenu", "--seconds", "1"});
    EXPECT_EQ(quiet.status, 0) << quiet.err;
    EXPECT_THAT(quiet.err, Not(HasSubstr("ShowLevels==")));
    EXPECT_THAT(quiet.err, HasSubstr("warning: Stored settings file"));
    // ProgramRunner passes this folder as XDG_STATE_HOME, so the log is written inside the scratch
    // folder and not in the home of whoever runs the tests.
    std::ifstream file(stateFolder() / "flightgame" / "flightgame.log");
    std::ostringstream logged;
    logged << file.rdbuf();
    EXPECT_THAT(logged.str(), HasSubstr("ShowLevels==0\n"));
    EXPECT_THAT(logged.str(), HasSubstr("warning: Stored settings file"));

    const auto verbose = run({"--headless", "--prefs", store, "--scene", "startMenu", "--seconds", "1", "--verbose"});
    EXPECT_EQ(verbose.status, 0) << verbose.err;
    EXPECT_THAT(verbose.err, HasSubstr("ShowLevels==0"));
}

} // namespace

namespace {

// A short soak through the real program: the chain from consent on, random presses, no problem.
TEST(MonkeyProgram, TwoMinutesOfRandomPlayFindNothingAndSayWhereTheyWent) {
    ProgramRunner runner;
    // The seed is given so that the random presses do not differ from one test run to the next.
    const auto result = runner.run({"--headless", "--monkey", "--seconds", "120", "--seed", "2", "--prefs", runner.store});
    // Both streams are printed on failure because the monkey reports its route and findings on
    // stdout.
    EXPECT_EQ(result.status, 0) << result.out << result.err;
    EXPECT_THAT(result.out, testing::HasSubstr("monkey: 0.0 s: scene consent"));
    EXPECT_THAT(result.out, testing::HasSubstr("no problem found"));
}

} // namespace
