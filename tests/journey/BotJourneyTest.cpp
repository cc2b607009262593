#include "../app/ProgramRunner.h"

#include "content/AircraftCatalogue.h"
#include "content/LevelDesigns.h"
#include "game/StoredKeys.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace {

using testing::HasSubstr;

std::string levelName(const testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); }

// The bot on a fresh store plays one level through the real program, as a player would.
class BotJourney : public testing::TestWithParam<int>, protected ProgramRunner {
protected:
    ProgramRun fly(int level, int aircraft) {
        return run({"--headless", "--bot", "--level", std::to_string(level), "--aircraft", std::to_string(aircraft),
                    "--prefs", store, "--verbose"});
    }
};

// The levels take the catalogue's aircraft in turn, so each one flies at least one level.
int aircraftFor(int level) { return level % int(aircraftCatalogue().size()); }

class BotFlight : public BotJourney {};

TEST_P(BotFlight, WinsClaimsAndTheStoreKeepsTheReward) {
    const int level = GetParam();
    const LevelDesign& design = levelDesigns()[size_t(level)];
    const auto result = fly(level, aircraftFor(level));
    ASSERT_EQ(result.status, 0) << result.out << result.err;
    const AircraftDesign& aircraft = aircraftCatalogue()[size_t(aircraftFor(level))];
    EXPECT_THAT(result.out, HasSubstr("\"" + aircraft.name + "\": power " + testing::PrintToString(aircraft.power)));
    const auto wonAt = result.out.find("won in ");
    ASSERT_NE(wonAt, std::string::npos) << result.out;
    EXPECT_LT(std::stof(result.out.substr(wonAt + 7)), float(design.timeLimit)) << result.out;

    EXPECT_EQ(storedValue(std::string(StoredKeys::PLAYER_CASH)), std::to_string(design.cash));
    // The audio controller the menus leave behind takes the sound off for the briefing and on after it.
    EXPECT_EQ(storedValue(std::string(StoredKeys::Sound)), "0");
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

// Upgraded in an earlier visit to the hangar: the level gets the stored stats, not the catalogue's.
TEST(BotAircraft, FliesTheChosenAircraftWithItsStoredStatsBoughtOrNot) {
    ProgramRunner runner;
    const std::string name = aircraftCatalogue()[2].name;
    for (const auto& [suffix, type, value] : std::vector<std::tuple<std::string_view, std::string, std::string>>{
             {StoredKeys::VehicleSuffix::oneTime, "int", "1"},
             {StoredKeys::VehicleSuffix::power, "float", "44.5"},
             {StoredKeys::VehicleSuffix::speed, "float", "0.7"},
             {StoredKeys::VehicleSuffix::damage, "float", "500"}})
        ASSERT_EQ(runner.run({"--prefs", runner.store, "prefs", "set", StoredKeys::vehicleKey(name, suffix), type, value})
                      .status,
                  0);
    const auto result = runner.run({"--headless", "--bot", "--level", "0", "--aircraft", "2", "--prefs", runner.store});
    ASSERT_EQ(result.status, 0) << result.out << result.err;
    EXPECT_THAT(result.out, HasSubstr("aircraft 2 \"" + name + "\": power 44.5, turn pitch 0.7"));
    EXPECT_EQ(runner.storedValue(name), "") << "the bot does not buy it";
}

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
