/*
 * Pins down the key names computed for level unlock flags, vehicles and weapons.
 */
#include "game/StoredKeys.h"

#include <gtest/gtest.h>

namespace {

// Names count from one, so index 1 gives levelTwo and 9 gives levelTen; -1, 0 and 10 have no flag.
TEST(StoredKeys, UnlockFlagBelongsToTheZeroBasedLevelIndex) {
    const struct {
        int levelIndex;
        std::string_view flag;
    } cases[] = {{-1, ""}, {0, ""}, {1, "levelTwo"}, {2, "levelThree"}, {9, "levelTen"}, {10, ""}};
    for (const auto& c : cases) EXPECT_EQ(StoredKeys::unlockFlagForLevel(c.levelIndex), c.flag) << c.levelIndex;
}

TEST(StoredKeys, ComputedKeysHaveNoSeparator) {
    EXPECT_EQ(StoredKeys::vehicleKey("F16", StoredKeys::VehicleSuffix::speedUpGradeIndex), "F16speedUpGradeIndex");
    EXPECT_EQ(StoredKeys::weaponKey(12), "Weapon_12");
    EXPECT_EQ(StoredKeys::shownWeaponKey(3), "Weapon3");
}

} // namespace
