#include "../app/ProgramRunner.h"

#include "content/LevelDesigns.h"
#include "mission/StoredKeys.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing::HasSubstr;

std::vector<int> levelsWhere(bool combat) {
    std::vector<int> levels;
    for (size_t i = 0; i < levelDesigns().size(); ++i)
        if (levelDesigns()[i].hasCombat() == combat) levels.push_back(int(i));
    return levels;
}

std::string levelName(const testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); }

// The bot on a fresh store plays one level through the real program, as a player would.
class BotJourney : public testing::TestWithParam<int>, protected ProgramRunner {
protected:
    ProgramRun fly(int level) { return run({"--headless", "--bot", "--level", std::to_string(level), "--prefs", store}); }
};

class BotFlight : public BotJourney {};
class BotCombat : public BotJourney {};

TEST_P(BotFlight, WinsClaimsAndTheStoreKeepsTheReward) {
    const int level = GetParam();
    const LevelDesign& design = levelDesigns()[size_t(level)];
    const auto result = fly(level);
    ASSERT_EQ(result.status, 0) << result.out << result.err;
    EXPECT_THAT(result.out, HasSubstr("won in"));

    EXPECT_EQ(storedValue(std::string(StoredKeys::PLAYER_CASH)), std::to_string(design.cash));
    EXPECT_EQ(storedValue(std::string(StoredKeys::unlockFlagForLevel(level + 1))), "1");
    EXPECT_EQ(storedValue(std::string(StoredKeys::level)), std::to_string(level + 1));
    const int stars = std::stoi(storedValue(design.starKey));
    EXPECT_GE(stars, 1);
    EXPECT_LE(stars, 3);
}

TEST_P(BotCombat, SaysItDoesNotFightAndExits3WithoutPlaying) {
    const auto result = fly(GetParam());
    EXPECT_EQ(result.status, 3);
    EXPECT_THAT(result.err, HasSubstr("has a combat objective"));
    EXPECT_EQ(storedValue(std::string(StoredKeys::PLAYER_CASH)), "");
}

INSTANTIATE_TEST_SUITE_P(Levels, BotFlight, testing::ValuesIn(levelsWhere(false)), levelName);
INSTANTIATE_TEST_SUITE_P(Levels, BotCombat, testing::ValuesIn(levelsWhere(true)), levelName);

// From the store's progress: level 7 is flown, the two combat levels after it are skipped.
TEST(BotDemo, FliesOnFromTheStoredProgressAndSkipsCombat) {
    ProgramRunner runner;
    ASSERT_EQ(runner.run({"--prefs", runner.store, "prefs", "set", "level", "int", "7"}).status, 0);
    const auto result = runner.run({"--headless", "--demo", "--prefs", runner.store});
    ASSERT_EQ(result.status, 0) << result.out << result.err;
    EXPECT_THAT(result.out, HasSubstr("level 7 won in"));
    EXPECT_THAT(result.out, HasSubstr("level 8 \"Convoy Hunt\" has a combat objective; the bot does not fight yet: skipped"));
    EXPECT_THAT(result.out, HasSubstr("demo: done"));
    EXPECT_EQ(runner.storedValue(std::string(StoredKeys::PLAYER_CASH)), std::to_string(levelDesigns()[7].cash));
}

} // namespace
