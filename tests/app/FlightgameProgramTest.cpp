#include "ProgramRunner.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

namespace {

using testing::HasSubstr;

class FlightgameProgram : public testing::Test, protected ProgramRunner {
protected:
    ProgramRun runScript(const std::string& script, std::vector<std::string> flags = {}) {
        std::ofstream(folder / "run.script") << script;
        std::vector<std::string> args{"--headless", "--prefs", store, "--script", (folder / "run.script").string()};
        args.insert(args.end(), flags.begin(), flags.end());
        return run(args);
    }
};

TEST_F(FlightgameProgram, PrefsSetThenGetRoundTrips) {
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
    EXPECT_EQ(run({"--prefs", store, "prefs", "get", "PLAYER_CASH"}).out, "1700\n");
}

TEST_F(FlightgameProgram, StartsAtTheSceneNamedOrNumbered) {
    EXPECT_EQ(runScript("expect scene Garage\n", {"--scene", "Garage"}).status, 0);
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
    for (const char* line : {"  --headless ", "  --scene NAME|INDEX ", "  --seconds N ", "  --seed S ",
                             "  --prefs PATH ", "  --script FILE ", "  --screenshot FILE ", "  --bot ", "  --demo ",
                             "  --level N ", "  --help ", "  --version ", "  prefs list ", "  prefs get KEY ",
                             "  prefs set KEY int|float|string VALUE ", "  prefs reset ",
                             "Usage: flightgame [OPTION]...", "$XDG_DATA_HOME/flightgame/prefs.db", "~/.local/share/flightgame/prefs.db",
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
    EXPECT_EQ(result.out, "");
    EXPECT_THAT(result.err, HasSubstr("unknown argument --fly\nusage: flightgame"));
}

TEST_F(FlightgameProgram, BadCommandLinesExitWith2) {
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

} // namespace
