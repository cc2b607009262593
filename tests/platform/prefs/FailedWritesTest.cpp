/*
 * Checks what PlayerPrefs does when SQLite cannot write. A failed write stays readable in memory,
 * is logged once and reaches the file with the next write or save that works, while a store that
 * cannot be opened is reported and left untouched. The fixture stores 1200 on a working disk, then
 * each test turns a fault on and later heals it. A last test uses a real lock held by a second
 * connection instead of a simulated fault.
 */
#include "platform/prefs/PlayerPrefs.h"

#include "FaultyDisk.h"
#include "ScratchFolder.h"
#include "StoreFiles.h"
#include "platform/core/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using engine::Log;
using engine::PlayerPrefs;
using testing::HasSubstr;

class FailedWrites : public testing::TestWithParam<DiskFault> {
protected:
    FailedWrites() {
        PlayerPrefs::openFile(path);
        PlayerPrefs::setInt("PLAYER_CASH", 1200);
    }

    // The store as the next launch finds it.
    int storedOnDisk(const char* key) {
        // Going through memory drops the values held for the run, so the answer can only come from
        // the file. The reopened store stays current, and callers read further keys from it.
        disk.heal();
        PlayerPrefs::openInMemory();
        PlayerPrefs::openFile(path);
        return PlayerPrefs::getInt(key, -1);
    }

    ScratchFolder folder;
    fs::path path = folder / "prefs.db";
    // Declared last, so it is built before the constructor body opens the file through it. It is
    // also destroyed first, closing the store while the folder still exists.
    FaultyDisk disk;
};

TEST_P(FailedWrites, TheGameKeepsTheValueForTheRunSaysSoOnceAndStoresItWithTheNextWrite) {
    disk.fail(GetParam());
    Log::clear();
    PlayerPrefs::setInt("PLAYER_CASH", 1700);
    PlayerPrefs::setInt("levelTwo", 1);

    EXPECT_EQ(PlayerPrefs::getInt("PLAYER_CASH"), 1700) << "kept for the run";
    EXPECT_FALSE(PlayerPrefs::isSaved("PLAYER_CASH"));
    ASSERT_TRUE(PlayerPrefs::unsavedReason());
    ASSERT_EQ(Log::lines().size(), 1u) << "the log says so once";
    EXPECT_THAT(Log::lines().front(), HasSubstr("Could not store PLAYER_CASH in " + path.string()));
    EXPECT_THAT(Log::lines().front(), HasSubstr(*PlayerPrefs::unsavedReason()));

    disk.heal();
    // Writing an unrelated key is enough to carry the two kept writes to the file.
    PlayerPrefs::setInt("level", 1);
    EXPECT_FALSE(PlayerPrefs::unsavedReason());
    EXPECT_TRUE(PlayerPrefs::isSaved("PLAYER_CASH"));
    EXPECT_EQ(storedOnDisk("PLAYER_CASH"), 1700);
    EXPECT_EQ(PlayerPrefs::getInt("levelTwo"), 1);
}

TEST_P(FailedWrites, SavingAtExitTriesTheKeptWritesAgain) {
    disk.fail(GetParam());
    // Both the reset and the write after it are kept. They must be replayed in this order, or the
    // reset would wipe "tutorial"; without the reset, PLAYER_CASH would still be 1200.
    PlayerPrefs::deleteAll();
    PlayerPrefs::setInt("tutorial", 1);
    disk.heal();
    PlayerPrefs::save();
    EXPECT_FALSE(PlayerPrefs::unsavedReason());
    EXPECT_EQ(storedOnDisk("tutorial"), 1);
    EXPECT_EQ(PlayerPrefs::getInt("PLAYER_CASH", -1), -1) << "the kept reset went first";
}

// Locks and files the player cannot write turn up when the store is opened.
class FailedOpens : public FailedWrites {};

TEST_P(FailedOpens, AreAProblemOfThePlaceAndMoveNothing) {
    // Closes the fixture's store, so the bytes are read from a file at rest and the next
    // openFile() really opens it.
    PlayerPrefs::openInMemory();
    const std::string bytes = storeFiles::read(path);
    disk.fail(GetParam());
    Log::clear();
    try {
        PlayerPrefs::openFile(path);
        ADD_FAILURE() << "opened";
    } catch (const engine::PrefsError& error) {
        EXPECT_THAT(error.what(), HasSubstr(path.string()));
    }
    EXPECT_FALSE(PlayerPrefs::keptAs());
    EXPECT_TRUE(storeFiles::asideFiles(folder.path()).empty()) << "nothing moved aside";
    EXPECT_TRUE(storeFiles::read(path) == bytes) << "the store file changed";
    EXPECT_TRUE(Log::lines().empty());
    EXPECT_EQ(storedOnDisk("PLAYER_CASH"), 1200);
}

TEST(FailedWritesOnALock, AStoreLockedByAnotherProgramKeepsTheWriteUntilTheLockIsGone) {
    const ScratchFolder folder;
    const fs::path path = folder / "prefs.db";
    PlayerPrefs::openFile(path);
    sqlite3* other = nullptr;
    sqlite3_open(path.c_str(), &other);
    // Takes the write lock at once without changing anything, so the write below meets a locked
    // database.
    sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);

    PlayerPrefs::setInt("PLAYER_CASH", 1700);
    EXPECT_THAT(PlayerPrefs::unsavedReason().value_or(""), HasSubstr("locked"));

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    PlayerPrefs::save();
    EXPECT_TRUE(PlayerPrefs::isSaved("PLAYER_CASH"));
    PlayerPrefs::openInMemory();
    PlayerPrefs::openFile(path);
    EXPECT_EQ(PlayerPrefs::getInt("PLAYER_CASH"), 1700);
}

INSTANTIATE_TEST_SUITE_P(Disks, FailedWrites, testing::Values(fullDisk, failingDisk), storeFiles::CaseName{});
// The unwritable log is used only here, because its faults strike when the log is opened or the
// shared index grows, and leave plain writes alone.
INSTANTIATE_TEST_SUITE_P(Disks, FailedOpens, testing::Values(fullDisk, failingDisk, unwritableLog), storeFiles::CaseName{});

} // namespace
