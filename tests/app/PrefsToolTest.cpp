/*
 * Calls runPrefsTool inside the test process, with string streams in place of the terminal and a
 * store in a scratch folder. After each call the fixture switches PlayerPrefs to an in-memory
 * store, so the next call has to open the file again and sees only what reached it. The tests
 * cover the list, get, set and reset commands, their exit statuses, and what remains on disk when
 * a command is refused or a write fails.
 */
#include "app/PrefsTool.h"
#include "platform/prefs/PlayerPrefs.h"

#include "../platform/prefs/FaultyDisk.h"
#include "../platform/prefs/ScratchFolder.h"
#include "../platform/prefs/StoreFiles.h"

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
        const int status = runPrefsTool(args, store, engine::PrefsPlace::Named, out, err);
        // The tool's process would end here and close the store.
        engine::PlayerPrefs::openInMemory();
        return {status, out.str(), err.str()};
    }

    // Must stay above store, whose initialiser uses it: members are initialised in the order of
    // their declaration.
    ScratchFolder folder;
    std::filesystem::path store = folder / "prefs.db";
};

TEST_F(PrefsTool, SetThenGetPrintsTheValue) {
    // The printed form can differ from the one typed: 1e3 is stored as a float and comes back as
    // 1000. The value -2147483648 is the lowest a 32-bit integer can hold.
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
    // Every row writes the same key, so a set also has to replace a value of another type, as when
    // the float 0.25 follows an integer.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.value);
        EXPECT_EQ(run({"set", "PLAYER_CASH", c.type, c.value}).status, 0);
        const auto got = run({"get", "PLAYER_CASH"});
        EXPECT_EQ(got.status, 0);
        EXPECT_EQ(got.out, c.printed);
    }
}

TEST_F(PrefsTool, ListShowsEveryKeySortedWithTypeAndValue) {
    // The keys are stored out of order, so the sorted list cannot come from the order of
    // insertion.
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
    // An absent key gives status 1 and is named on stderr, while stdout stays empty so that a
    // caller never reads a message as the value.
    const auto got = run({"get", "PLAYER_CASH"});
    EXPECT_EQ(got.status, 1);
    EXPECT_THAT(got.err, HasSubstr("PLAYER_CASH"));
    EXPECT_EQ(got.out, "");
}

TEST_F(PrefsTool, BadCommandLinesExitWith2AndTouchNoFile) {
    // The value 2147483648 is one more than a 32-bit integer holds. A key with a newline would
    // show up in the output of list as two entries, the second one forged, and so control
    // characters are refused in keys.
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
        {"get", ""},
        {"set", "", "int", "1"},
        {"set", "PLAYER_CASH\nforged int 1", "int", "1"},
        {"get", "tab\tkey"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(testing::PrintToString(args));
        const auto result = run(args);
        EXPECT_EQ(result.status, 2);
        EXPECT_THAT(result.err, HasSubstr("usage: "));
    }
    // One check after the loop is enough, since a store created by any row would still be there.
    EXPECT_FALSE(std::filesystem::exists(store));
}

const std::vector<std::string> everyCommand[] = {
    {"list"}, {"get", "PLAYER_CASH"}, {"set", "PLAYER_CASH", "int", "5"}, {"reset"}};
// Picks set and reset by their position, so reordering everyCommand changes what the tests treat
// as a write. It has to be defined after that array, whose elements it copies.
const std::vector<std::string> writes[] = {everyCommand[2], everyCommand[3]};

// Reading finds no store there, and says so as for any absent store.
TEST_F(PrefsTool, AnUnusableStoreExitsWith1) {
    // A regular file stands where the store's parent folder would be, so neither the folder nor
    // the store can be created.
    storeFiles::write(folder / "blocker", "a file where a folder should be");
    store = folder / "blocker" / "prefs.db";
    for (const auto& args : writes) {
        SCOPED_TRACE(args.front());
        const auto result = run(args);
        EXPECT_EQ(result.status, 1);
        EXPECT_THAT(result.err, HasSubstr((folder / "blocker").string()));
    }
}

TEST_F(PrefsTool, AFileThatIsNotAStoreIsRefusedWith2AndLeftAsItIs) {
    const struct {
        const char* name;
        void (*make)(const std::filesystem::path&);
    } cases[] = {
        {"text", [](const std::filesystem::path& path) { storeFiles::write(path, "alias ll='ls -l'\n"); }},
        {"database", storeFiles::writeForeignDatabase},
    };
    for (const auto& c : cases) {
        store = folder / c.name;
        c.make(store);
        // Contents and folder listing are both recorded: the first shows a rewritten file, the
        // second a new file beside it or a renamed one. Here list and get are refused too,
        // although they accept a store that is absent.
        const std::string bytes = storeFiles::read(store);
        const auto before = storeFiles::listing(folder.path());
        for (const auto& args : everyCommand) {
            SCOPED_TRACE(std::string(c.name) + " " + args.front());
            const auto result = run(args);
            EXPECT_EQ(result.status, 2);
            EXPECT_THAT(result.err, HasSubstr("Refused the stored settings file " + store.string()));
        }
        // Comparing inside EXPECT_TRUE keeps gtest from printing the raw bytes of a database when
        // they differ.
        EXPECT_TRUE(storeFiles::read(store) == bytes) << "the store file changed";
        EXPECT_EQ(storeFiles::listing(folder.path()), before);
    }
}

TEST_F(PrefsTool, ListAndGetCreateNoStore) {
    // With no store, list succeeds and prints nothing to act on, but get has no value to give and
    // ends with 1. Neither may leave a file behind.
    EXPECT_EQ(run({"list"}).status, 0);
    EXPECT_EQ(run({"get", "PLAYER_CASH"}).status, 1);
    EXPECT_TRUE(storeFiles::listing(folder.path()).empty());
}

class PrefsToolOnAFailingDisk : public PrefsTool, public testing::WithParamInterface<DiskFault> {};

TEST_P(PrefsToolOnAFailingDisk, AWriteTheFileDoesNotTakeExitsWith1AndLeavesTheStoreAsItWas) {
    run({"set", "PLAYER_CASH", "int", "1200"});
    run({"set", "levelTwo", "int", "1"});
    // Taken after two good writes and before a disk fault exists, so it holds the state that both
    // failing commands must preserve.
    const std::string bytes = storeFiles::read(store);
    for (const auto& args : writes) {
        SCOPED_TRACE(args.front());
        // Made anew for each command, so no FaultyDisk is alive when the store is read back after
        // the loop.
        FaultyDisk disk;
        disk.fail(GetParam());
        const auto result = run(args);
        EXPECT_EQ(result.status, 1);
        EXPECT_THAT(result.err, HasSubstr(store.string()));
    }
    EXPECT_TRUE(storeFiles::read(store) == bytes) << "the store file changed";
    // A write that fails must not be taken for a damaged store, which would be moved aside and
    // lose the player's values.
    EXPECT_TRUE(storeFiles::asideFiles(folder.path()).empty());
    EXPECT_EQ(run({"list"}).out, "PLAYER_CASH int 1200\nlevelTwo int 1\n");
}

INSTANTIATE_TEST_SUITE_P(Disks, PrefsToolOnAFailingDisk, testing::Values(fullDisk, failingDisk, unwritableLog),
                         storeFiles::CaseName{});

} // namespace
