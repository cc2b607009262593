/*
 * Checks the PlayerPrefs store from typed reads and defaults up to its file on disk. The first
 * tests work on values alone, and those on PlayerPrefsFile use a scratch folder and reopen the
 * file to see what was really stored. The rest cover damaged files, which are moved aside under a
 * dated name, a location that cannot be used, and a writer process killed in the middle of its
 * work.
 */
#include "platform/prefs/PlayerPrefs.h"

#include "../core/ScopedEnvironment.h"
#include "ScratchFolder.h"
#include "StoreFiles.h"
#include "platform/core/Log.h"
#include "platform/core/Statics.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <csignal>
#include <ctime>
#include <optional>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using engine::Log;
using engine::PlayerPrefs;
using testing::HasSubstr;
using testing::Not;

void reopen(const fs::path& path) {
    // Leaving the file first drops the values in memory, so what is read afterwards comes from the
    // disk.
    PlayerPrefs::openInMemory();
    PlayerPrefs::openFile(path);
}

TEST(PlayerPrefs, ReadsBackEachTypeAndGivesTheDefaultForAbsentOrOtherTypedKeys) {
    PlayerPrefs::setInt("PLAYER_CASH", 1700);
    PlayerPrefs::setFloat("Jetspeed", 0.25f);
    PlayerPrefs::setString("playerName", "Ace");

    EXPECT_EQ(PlayerPrefs::getInt("PLAYER_CASH"), 1700);
    EXPECT_EQ(PlayerPrefs::getFloat("Jetspeed"), 0.25f);
    EXPECT_EQ(PlayerPrefs::getString("playerName"), "Ace");

    // A stored value is never converted: the float under "Jetspeed" read as an int gives the
    // default 7, not 0.
    EXPECT_EQ(PlayerPrefs::getInt("Jetspeed", 7), 7);
    EXPECT_EQ(PlayerPrefs::getFloat("PLAYER_CASH", 1.5f), 1.5f);
    EXPECT_EQ(PlayerPrefs::getString("PLAYER_CASH", "none"), "none");
    EXPECT_EQ(PlayerPrefs::getInt("nextUnlockPlayer", 1), 1);
    EXPECT_EQ(PlayerPrefs::getString("missing"), "");
    EXPECT_FALSE(PlayerPrefs::hasKey("player_cash")) << "keys are case-sensitive";
}

TEST(PlayerPrefs, AWriteOfAnotherTypeReplacesTheValue) {
    PlayerPrefs::setInt("Sound", 1);
    PlayerPrefs::setString("Sound", "off");

    EXPECT_EQ(PlayerPrefs::getInt("Sound", -1), -1);
    EXPECT_EQ(PlayerPrefs::getString("Sound"), "off");
}

TEST(PlayerPrefs, DeletedKeysReadAsTheDefault) {
    PlayerPrefs::setInt("level", 3);
    PlayerPrefs::setInt("tutorial", 1);
    PlayerPrefs::setInt("first", 1);

    PlayerPrefs::deleteKey("level");
    // Deleting a key that does not exist must do nothing and leave the others alone.
    PlayerPrefs::deleteKey("never stored");
    EXPECT_FALSE(PlayerPrefs::hasKey("level"));
    EXPECT_TRUE(PlayerPrefs::hasKey("tutorial"));

    PlayerPrefs::deleteAll();
    EXPECT_TRUE(PlayerPrefs::entries().empty());
    EXPECT_EQ(PlayerPrefs::getInt("tutorial", 5), 5);
}

TEST(PlayerPrefs, AResetStartsAFreshStore) {
    PlayerPrefs::setInt("PLAYER_CASH", 1700);
    engine::Statics::resetAll();
    EXPECT_FALSE(PlayerPrefs::hasKey("PLAYER_CASH"));
}

TEST(PlayerPrefs, DefaultPathFollowsXdgDataHomeThenHome) {
    // Fixed for the whole test, so the fallback path is the same on every machine.
    const ScopedEnvironment home("HOME", "/home/pilot");
    const struct {
        // No value means the variable is unset. An empty value and a relative one such as "data"
        // must also fall back to HOME, because the XDG standard accepts only absolute paths.
        std::optional<std::string> dataHome;
        fs::path expected;
    } cases[] = {
        {"/data", "/data/flightgame/prefs.db"},
        {"", "/home/pilot/.local/share/flightgame/prefs.db"},
        {"data", "/home/pilot/.local/share/flightgame/prefs.db"},
        {std::nullopt, "/home/pilot/.local/share/flightgame/prefs.db"},
    };
    for (const auto& c : cases) {
        const ScopedEnvironment dataHome("XDG_DATA_HOME", c.dataHome);
        EXPECT_EQ(PlayerPrefs::defaultPath(), c.expected) << c.dataHome.value_or("(unset)");
    }
}

class PlayerPrefsFile : public testing::Test {
protected:
    ScratchFolder folder;
    // Its folder does not exist yet: opening creates it.
    fs::path path = folder / "saves" / "prefs.db";
};

TEST_F(PlayerPrefsFile, ValuesSurviveAReopen) {
    // The quote would end an SQL string literal, so this key breaks any statement that has keys
    // pasted into its text.
    const std::string awkwardKey = "'); DROP TABLE prefs; --";
    PlayerPrefs::openFile(path);
    PlayerPrefs::setInt("PLAYER_CASH", INT_MAX);
    PlayerPrefs::setInt("level", INT_MIN);
    // Has no exact binary form, so the equality after the reopen holds only if the same float
    // comes back without rounding through text.
    PlayerPrefs::setFloat("Jetspeed", 123.456f);
    PlayerPrefs::setString("playerName", "Ace \"Maverick\" Ø");
    // An empty string is still a stored value. The read below passes "absent" as the default to
    // tell the two apart.
    PlayerPrefs::setString("GameMode", "");
    PlayerPrefs::setInt(awkwardKey, 1);
    PlayerPrefs::setInt("Quality", 1);
    PlayerPrefs::setInt("Quality", 2);
    PlayerPrefs::setInt("rate", 1);
    PlayerPrefs::deleteKey("rate");
    PlayerPrefs::save();

    reopen(path);

    EXPECT_EQ(PlayerPrefs::getInt("PLAYER_CASH"), INT_MAX);
    EXPECT_EQ(PlayerPrefs::getInt("level"), INT_MIN);
    EXPECT_EQ(PlayerPrefs::getFloat("Jetspeed"), 123.456f);
    EXPECT_EQ(PlayerPrefs::getString("playerName"), "Ace \"Maverick\" Ø");
    EXPECT_EQ(PlayerPrefs::getString("GameMode", "absent"), "");
    EXPECT_EQ(PlayerPrefs::getInt(awkwardKey), 1);
    EXPECT_EQ(PlayerPrefs::getInt("Quality"), 2);
    EXPECT_FALSE(PlayerPrefs::hasKey("rate"));
    // Had the type been lost in the file, this read could return the int as a float instead of the
    // default.
    EXPECT_EQ(PlayerPrefs::getFloat("PLAYER_CASH", -1.f), -1.f) << "types survive too";
}

TEST_F(PlayerPrefsFile, DeleteAllSurvivesAReopen) {
    PlayerPrefs::openFile(path);
    PlayerPrefs::setInt("PLAYER_CASH", 10);
    PlayerPrefs::setString("playerName", "Ace");
    PlayerPrefs::deleteAll();

    reopen(path);
    EXPECT_TRUE(PlayerPrefs::entries().empty());
}

void writeGarbage(const fs::path& path) { storeFiles::write(path, "this is a flight log, not a database\n"); }

TEST_F(PlayerPrefsFile, ADamagedFileIsMovedAsideAndAFreshStoreStarts) {
    const struct {
        const char* name;
        void (*damage)(const fs::path&);
    } cases[] = {{"garbage", writeGarbage}, {"pages", storeFiles::writeDamagedStore}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a folder of its own, so the single aside file found below must come from
        // this case.
        const fs::path damaged = folder / c.name / "prefs.db";
        fs::create_directories(damaged.parent_path());
        c.damage(damaged);
        const std::string damagedBytes = storeFiles::read(damaged);
        Log::clear();

        PlayerPrefs::openFile(damaged);

        const auto aside = storeFiles::asideFiles(damaged.parent_path());
        ASSERT_EQ(aside.size(), 1u);
        // Compared inside EXPECT_TRUE, so a failure does not print the raw bytes of both files.
        EXPECT_TRUE(storeFiles::read(aside.front()) == damagedBytes) << "the aside file holds the damaged bytes";
        ASSERT_EQ(Log::lines().size(), 1u);
        EXPECT_THAT(Log::lines().front(), HasSubstr("could not be used"));
        EXPECT_THAT(Log::lines().front(), HasSubstr("kept it as " + aside.front().string()));
        EXPECT_EQ(PlayerPrefs::keptAs(), aside.front());
        EXPECT_THAT(Log::lines().front(), Not(HasSubstr("\n")));
        EXPECT_TRUE(PlayerPrefs::entries().empty());

        PlayerPrefs::setInt("PLAYER_CASH", 1700);
        // Shows that the fresh store really lives at the old path and keeps its writes.
        reopen(damaged);
        EXPECT_EQ(PlayerPrefs::getInt("PLAYER_CASH"), 1700);
    }
}

// Builds the plain aside name for a given second in local time. It must follow the pattern
// PlayerPrefs uses, or the names taken in advance would not collide. The result has 32 characters,
// so the buffer of 64 is ample.
std::string asideNameAt(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    char text[64];
    std::strftime(text, sizeof text, "prefs.db.corrupt-%Y%m%d-%H%M%S", &local);
    return text;
}

TEST_F(PlayerPrefsFile, MovingAsideNeverReplacesAnEarlierAsideFile) {
    fs::create_directories(path.parent_path());
    // Whichever seconds the moves fall in, their plain names are taken already.
    const std::time_t now = std::time(nullptr);
    std::set<std::string> earlier;
    // Takes four names, for now and the three seconds after it, so the moves below meet a taken
    // name even if the clock ticks on between them.
    for (std::time_t second = now; second <= now + 3; ++second) {
        earlier.insert(asideNameAt(second));
        storeFiles::write(path.parent_path() / asideNameAt(second), "earlier aside " + asideNameAt(second));
    }

    // The second round may fall in the same second as the first, so it must also avoid the aside
    // file that the first one just made.
    for (const char* damage : {"first damaged store", "second damaged store"}) {
        storeFiles::write(path, damage);
        PlayerPrefs::openFile(path);
        PlayerPrefs::openInMemory();
    }

    std::set<std::string> kept;
    for (const auto& aside : storeFiles::asideFiles(path.parent_path())) {
        const std::string name = aside.filename().string();
        if (earlier.contains(name))
            EXPECT_EQ(storeFiles::read(aside), "earlier aside " + name);
        else
            kept.insert(storeFiles::read(aside));
    }
    // Earlier files were checked by name and content, and the rest are gathered by content. Both
    // damaged stores must be there, so neither move replaced the other.
    EXPECT_EQ(kept, (std::set<std::string>{"first damaged store", "second damaged store"}));
}

TEST_F(PlayerPrefsFile, AnUnusableLocationThrowsAndKeepsTheCurrentStore) {
    storeFiles::write(folder / "blocker", "a file where a folder should be");
    PlayerPrefs::setInt("PLAYER_CASH", 5);
    try {
        // The parent of the wanted path is a regular file, so no folder can be created there. The
        // failed open must leave the value 5 in the current store.
        PlayerPrefs::openFile(folder / "blocker" / "prefs.db");
        ADD_FAILURE() << "opened";
    } catch (const engine::PrefsError& error) {
        EXPECT_THAT(error.what(), HasSubstr((folder / "blocker").string()));
    }
    EXPECT_EQ(PlayerPrefs::getInt("PLAYER_CASH"), 5);
    EXPECT_EQ(storeFiles::read(folder / "blocker"), "a file where a folder should be");
    EXPECT_TRUE(Log::lines().empty());
}

std::string killTestKey(int i) { return "write" + std::to_string(i); }

// The child's half of the kill test: write, then report each write that returned.
[[noreturn]] void writeUntilKilled(const fs::path& path, int reports) {
    try {
        PlayerPrefs::openFile(path);
        for (int i = 0;; ++i) {
            PlayerPrefs::setInt(killTestKey(i), i);
            PlayerPrefs::setInt("PLAYER_CASH", i);
            // Reported only after both setInt() calls returned, so each number the parent reads
            // stands for writes that must survive.
            if (write(reports, &i, sizeof i) != sizeof i) _exit(1);
        }
    } catch (...) {
        // _exit() skips the exit handlers and buffered output copied from the test process.
        // Catching everything keeps the child from returning into the test runner.
        _exit(1);
    }
}

// Waits for a whole int. At the end of the pipe read() gives 0, so the result is false and the
// parent's loops stop.
bool readReport(int reports, int& written) { return read(reports, &written, sizeof written) == sizeof written; }

TEST_F(PlayerPrefsFile, EveryReturnedWriteSurvivesAKill) {
    constexpr std::size_t reportsBeforeKill = 300;
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    // The parent opens the store file only after the child is gone, because an SQLite connection
    // must not be carried across a fork.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ends[0]);
        writeUntilKilled(path, ends[1]);
    }
    // As long as the parent held this end open, the pipe would never report its end, and the
    // second reading loop would hang.
    close(ends[1]);

    std::vector<int> reported;
    int written = 0;
    while (reported.size() < reportsBeforeKill && readReport(ends[0], written)) reported.push_back(written);
    // SIGKILL cannot be caught, so the child gets no chance to flush or close its store.
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    // Writes reported before the kill may still sit in the pipe.
    while (readReport(ends[0], written)) reported.push_back(written);
    close(ends[0]);

    ASSERT_GE(reported.size(), reportsBeforeKill) << "the writer stopped on its own";
    // Tells a child that was killed while writing from one that left through _exit(1).
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    PlayerPrefs::openFile(path);
    std::size_t lost = 0;
    // The comparison adds 1 for each key that is missing or holds another number.
    for (int i : reported) lost += PlayerPrefs::getInt(killTestKey(i), -1) != i;
    EXPECT_EQ(lost, 0u) << "of " << reported.size() << " reported writes";
    // At least, not equal: if 305 was the last report, the child may already have stored 306 when
    // it was killed.
    EXPECT_GE(PlayerPrefs::getInt("PLAYER_CASH", -1), reported.back());
}

} // namespace
