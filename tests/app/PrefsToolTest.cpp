#include "app/PrefsTool.h"

#include "../platform/prefs/ScratchFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

namespace {

using testing::HasSubstr;

struct ToolRun {
    int status;
    std::string out;
    std::string err;
};

class PrefsTool : public testing::Test {
protected:
    ToolRun run(const std::vector<std::string>& args) {
        std::ostringstream out, err;
        const int status = runPrefsTool(args, store, out, err);
        return {status, out.str(), err.str()};
    }

    ScratchFolder folder;
    std::filesystem::path store = folder / "prefs.db";
};

TEST_F(PrefsTool, SetThenGetPrintsTheValue) {
    const struct {
        const char* type;
        const char* value;
        const char* printed;
    } cases[] = {
        {"int", "1700", "1700\n"},
        {"int", "-2147483648", "-2147483648\n"},
        {"float", "0.25", "0.25\n"},
        {"float", "1e3", "1000\n"},
        {"string", "Ace Pilot", "Ace Pilot\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.value);
        EXPECT_EQ(run({"set", "PLAYER_CASH", c.type, c.value}).status, 0);
        const auto got = run({"get", "PLAYER_CASH"});
        EXPECT_EQ(got.status, 0);
        EXPECT_EQ(got.out, c.printed);
    }
}

TEST_F(PrefsTool, ListShowsEveryKeySortedWithTypeAndValue) {
    run({"set", "tutorial", "int", "1"});
    run({"set", "Jetspeed", "float", "42.5"});
    run({"set", "playerName", "string", "Ace"});

    const auto listed = run({"list"});
    EXPECT_EQ(listed.status, 0);
    EXPECT_EQ(listed.out, "Jetspeed float 42.5\nplayerName string Ace\ntutorial int 1\n");
}

TEST_F(PrefsTool, ResetDeletesEveryKey) {
    run({"set", "PLAYER_CASH", "int", "1700"});
    run({"set", "levelTwo", "int", "1"});

    EXPECT_EQ(run({"reset"}).status, 0);
    EXPECT_EQ(run({"list"}).out, "");
    const auto got = run({"get", "PLAYER_CASH"});
    EXPECT_EQ(got.status, 1);
    EXPECT_THAT(got.err, HasSubstr("PLAYER_CASH"));
    EXPECT_EQ(got.out, "");
}

TEST_F(PrefsTool, BadCommandLinesExitWith2AndTouchNoFile) {
    const std::vector<std::string> cases[] = {
        {},
        {"frobnicate"},
        {"get"},
        {"list", "extra"},
        {"set", "PLAYER_CASH", "int"},
        {"set", "PLAYER_CASH", "double", "1"},
        {"set", "PLAYER_CASH", "int", "12x"},
        {"set", "PLAYER_CASH", "int", ""},
        {"set", "PLAYER_CASH", "int", "2147483648"},
        {"set", "PLAYER_CASH", "float", "abc"},
        {"set", "PLAYER_CASH", "float", "nan"},
        {"set", "PLAYER_CASH", "float", "inf"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(testing::PrintToString(args));
        const auto result = run(args);
        EXPECT_EQ(result.status, 2);
        EXPECT_THAT(result.err, HasSubstr("usage: "));
    }
    EXPECT_FALSE(std::filesystem::exists(store));
}

TEST_F(PrefsTool, AnUnusableStoreExitsWith1) {
    store = folder.path();
    const auto result = run({"list"});
    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.err, HasSubstr(folder.path().string()));
}

} // namespace
