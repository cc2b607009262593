/*
 * Checks how the settings store loads rows that its own setters would not write. Each test lets
 * the store create the file, switches it to memory, inserts rows over a separate SQLite connection
 * and then opens the file again. The log is shared, so it is cleared just before the open whose
 * warnings are counted.
 */
#include "platform/prefs/PlayerPrefs.h"

#include "ScratchFolder.h"
#include "StoreFiles.h"
#include "platform/core/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using engine::Log;
using engine::PlayerPrefs;
using testing::HasSubstr;

// Rows no game writes, put into a store behind its back: each is skipped with a
// warning naming its key, never coerced, and the rest of the store loads.
TEST(StoredRows, ABadRowIsSkippedWithAWarningAndTheOthersLoad) {
    const ScratchFolder folder;
    const auto path = folder / "prefs.db";
    PlayerPrefs::openFile(path);
    PlayerPrefs::setInt("PLAYER_CASH", 1700);
    PlayerPrefs::setFloat("Jetspeed", 0.5f);
    PlayerPrefs::setString("playerName", "Ace");
    PlayerPrefs::openInMemory();
    // 5000000000 is above 2147483647, the top of a 32-bit int, and 1e300 is above the largest
    // float, about 3.4e38. The key with char(10) in it must be logged as \x0a, or one row could
    // pass for two log lines.
    const struct {
        const char* row;
        const char* warning;
    } badRows[] = {
        {"('unknownType', 7, 1)", "unknownType"},
        {"('hugeCash', 0, 5000000000)", "hugeCash"},
        {"('textCash', 0, 'lots')", "textCash"},
        {"('hugeSpeed', 1, 1e300)", "hugeSpeed"},
        {"('numberName', 2, 12)", "numberName"},
        {"('textType', 'int', 1)", "textType"},
        {"('line' || char(10) || 'forged int 1', 0, 1)", "line\\x0aforged"},
        {"('', 0, 1)", "the key is empty"},
    };
    for (const auto& bad : badRows)
        storeFiles::execute(path, std::string("INSERT INTO prefs(key, type, value) VALUES") + bad.row);
    // Taken after the inserts and before the load, so the comparison at the end shows that loading
    // rewrote nothing.
    const std::string bytes = storeFiles::read(path);
    Log::clear();

    PlayerPrefs::openFile(path);

    EXPECT_EQ(PlayerPrefs::getInt("PLAYER_CASH"), 1700);
    EXPECT_EQ(PlayerPrefs::getFloat("Jetspeed"), 0.5f);
    EXPECT_EQ(PlayerPrefs::getString("playerName"), "Ace");
    EXPECT_EQ(PlayerPrefs::entries().size(), 3u);
    ASSERT_EQ(Log::lines().size(), std::size(badRows));
    for (const auto& bad : badRows) {
        SCOPED_TRACE(bad.row);
        EXPECT_TRUE(Log::contains(bad.warning));
    }
    EXPECT_THAT(Log::lines().front(), HasSubstr("Skipped the stored setting"));
    EXPECT_FALSE(PlayerPrefs::keptAs()) << "the file is kept";
    PlayerPrefs::openInMemory();
    EXPECT_TRUE(storeFiles::read(path) == bytes) << "the store file changed";
}

TEST(StoredRows, AGoodWriteReplacesTheBadRow) {
    const ScratchFolder folder;
    const auto path = folder / "prefs.db";
    PlayerPrefs::openFile(path);
    PlayerPrefs::openInMemory();
    storeFiles::execute(path, "INSERT INTO prefs(key, type, value) VALUES('PLAYER_CASH', 0, 5000000000)");

    PlayerPrefs::openFile(path);
    // The fallback of -1 tells a skipped row from one loaded as 0.
    EXPECT_EQ(PlayerPrefs::getInt("PLAYER_CASH", -1), -1);
    PlayerPrefs::setInt("PLAYER_CASH", 40);
    // Leaving the file and opening it again makes the 40 come from disk, and the empty log shows
    // that the bad row is gone.
    PlayerPrefs::openInMemory();
    Log::clear();
    PlayerPrefs::openFile(path);
    EXPECT_EQ(PlayerPrefs::getInt("PLAYER_CASH"), 40);
    EXPECT_TRUE(Log::lines().empty());
}

} // namespace
