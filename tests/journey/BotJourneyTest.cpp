#include "../app/ProgramRunner.h"

#include "content/LevelDesigns.h"
#include "game/StoredKeys.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing::HasSubstr;

std::string levelName(const testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); }

// The bot on a fresh store plays one level through the real program, as a player would.
class BotJourney : public testing::TestWithParam<int>, protected ProgramRunner {
protected:
    ProgramRun fly(int level) {
        return run({"--headless", "--bot", "--level", std::to_string(level), "--prefs", store, "--verbose"});
    }
};

class BotFlight : public BotJourney {};

TEST_P(BotFlight, WinsClaimsAndTheStoreKeepsTheReward) {
    const int level = GetParam();
    const LevelDesign& design = levelDesigns()[size_t(level)];
    const auto result = fly(level);
    ASSERT_EQ(result.status, 0) << result.out << result.err;
    const auto wonAt = result.out.find("won in ");
    ASSERT_NE(wonAt, std::string::npos) << result.out;
    EXPECT_LT(std::stof(result.out.substr(wonAt + 7)), float(design.timeLimit)) << result.out;

    EXPECT_EQ(storedValue(std::string(StoredKeys::PLAYER_CASH)), std::to_string(design.cash));
    // The last level has no next one to open.
    if (level + 1 < int(levelDesigns().size())) {
        EXPECT_EQ(storedValue(std::string(StoredKeys::unlockFlagForLevel(level + 1))), "1");
        EXPECT_EQ(storedValue(std::string(StoredKeys::level)), std::to_string(level + 1));
    }
    const int stars = std::stoi(storedValue(design.starKey));
    EXPECT_GE(stars, 1);
    EXPECT_LE(stars, 3);
}

// Each within its time limit: a level won only counts before its clock runs out.
INSTANTIATE_TEST_SUITE_P(Levels, BotFlight, testing::Range(0, int(levelDesigns().size())), levelName);

// From the store's progress: level 7 is flown, then the two combat levels after it.
TEST(BotDemo, FliesOnFromTheStoredProgressThroughTheCombatLevels) {
    ProgramRunner runner;
    ASSERT_EQ(runner.run({"--prefs", runner.store, "prefs", "set", "level", "int", "7"}).status, 0);
    const auto result = runner.run({"--headless", "--demo", "--prefs", runner.store, "--verbose"});
    ASSERT_EQ(result.status, 0) << result.out << result.err;
    EXPECT_THAT(result.out, HasSubstr("level 7 won in"));
    EXPECT_THAT(result.out, HasSubstr("level 8 won in"));
    EXPECT_THAT(result.out, HasSubstr("level 9 won in"));
    EXPECT_THAT(result.out, HasSubstr("demo: done"));
    EXPECT_EQ(runner.storedValue(std::string(StoredKeys::PLAYER_CASH)),
              std::to_string(levelDesigns()[7].cash + levelDesigns()[8].cash + levelDesigns()[9].cash));
}

} // namespace
