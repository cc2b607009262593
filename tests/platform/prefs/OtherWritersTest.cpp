/*
 * Checks that PlayerPrefs takes in changes another program commits to its file. The fixture stores
 * two keys, and writeElsewhere() then changes the file behind the store's back. Tests either tick
 * an engine or call reloadIfChangedElsewhere() directly, and read the values and the log to see
 * what was taken in.
 */
#include "platform/prefs/PlayerPrefs.h"

#include "FaultyDisk.h"
#include "ScratchFolder.h"
#include "StoreFiles.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using engine::Log;
using engine::PlayerPrefs;
using testing::HasSubstr;

class OtherWriters : public testing::Test {
protected:
    OtherWriters() {
        PlayerPrefs::openFile(path);
        PlayerPrefs::setInt("PLAYER_CASH", 1200);
        PlayerPrefs::setInt("rate", 1);
        // Cleared last, so the tests count only lines logged after the setup.
        Log::clear();
    }
    // Runs before the members are destroyed, so the store is closed while its folder still exists.
    ~OtherWriters() override { PlayerPrefs::openInMemory(); }

    // What `prefs set PLAYER_CASH int 5000` and a reset of "rate" do from another process.
    void writeElsewhere() {
        // One update, one deletion and one insertion, so a reload that only adds or overwrites
        // keys would leave "rate" behind.
        storeFiles::execute(path, "UPDATE prefs SET value = 5000 WHERE key = 'PLAYER_CASH';"
                                  "DELETE FROM prefs WHERE key = 'rate';"
                                  "INSERT INTO prefs VALUES('levelTwo', 0, 1)");
    }

    ScratchFolder folder;
    std::filesystem::path path = folder / "prefs.db";
};

TEST_F(OtherWriters, TheNextFrameTakesInWhatAnotherProgramCommitted) {
    engine::Engine engine;
    engine.openEmptyScene();
    // Ticked before the foreign write, so that the single tick after it must be the one that
    // notices.
    engine.tick(1.f / 60.f);
    writeElsewhere();
    EXPECT_EQ(PlayerPrefs::getInt("PLAYER_CASH"), 1200) << "the copy in memory, until the frame looks";

    engine.tick(1.f / 60.f);

    EXPECT_EQ(PlayerPrefs::getInt("PLAYER_CASH"), 5000);
    EXPECT_EQ(PlayerPrefs::getInt("levelTwo"), 1);
    EXPECT_FALSE(PlayerPrefs::hasKey("rate"));
    ASSERT_EQ(Log::lines().size(), 1u);
    EXPECT_THAT(Log::lines().front(), HasSubstr("another program changed"));
    for (const char* key : {"PLAYER_CASH", "levelTwo", "rate"}) EXPECT_THAT(Log::lines().front(), HasSubstr(key));
    engine.tick(1.f / 60.f);
    EXPECT_EQ(Log::lines().size(), 1u) << "nothing new, nothing taken in";
}

TEST_F(OtherWriters, TheGamesOwnWritesAreNoChangeFromElsewhere) {
    PlayerPrefs::setInt("PLAYER_CASH", 1300);
    // The game's own write changed the file as well, and it must be neither taken in nor logged as
    // foreign.
    PlayerPrefs::reloadIfChangedElsewhere();
    EXPECT_EQ(PlayerPrefs::getInt("PLAYER_CASH"), 1300);
    EXPECT_TRUE(Log::lines().empty());
}

TEST_F(OtherWriters, WritesKeptInMemoryStayOnTopOfWhatIsTakenIn) {
    FaultyDisk disk;
    // The fixture opened the file before the faulty disk existed. It is opened again so that its
    // writes pass through that disk.
    PlayerPrefs::openFile(path);
    disk.fail(fullDisk);
    PlayerPrefs::setInt("PLAYER_CASH", 1700);
    writeElsewhere();

    PlayerPrefs::reloadIfChangedElsewhere();

    // The file now says 5000, but the game's unsaved 1700 wins, while the untouched key "levelTwo"
    // is taken in.
    EXPECT_EQ(PlayerPrefs::getInt("PLAYER_CASH"), 1700);
    EXPECT_EQ(PlayerPrefs::getInt("levelTwo"), 1);
    disk.heal();
    PlayerPrefs::save();
    EXPECT_TRUE(PlayerPrefs::isSaved("PLAYER_CASH"));
}

} // namespace
