#include "../app/ProgramRunner.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

// A player past the first-run guidance, from the main menu through the real program.
class FootJourney : public testing::Test, protected ProgramRunner {
protected:
    ProgramRun play(const std::string& name, const std::string& script) const {
        const auto file = folder / (name + ".txt");
        std::ofstream(file) << script;
        return run({"--headless", "--scene", "startMenu", "--prefs", store, "--script", file.string()});
    }
};

const std::string levels = "Canvas/LevelSelectPanel/LevelWindow/Levels/Content/";

// From the mode panel to the easy missions, the highest open one with a lock after it.
std::string easyMissionsOpenUpTo(int open) {
    return "press Canvas/ModePanel/FootButton\n"
           "press Canvas/DifficultyPanel/EasyButton\n"
           "expect active Canvas/LevelSelectPanel\n"
           "expect inactive " + levels + "Level" + std::to_string(open) + "/Button/Lock\n" +
           "expect active " + levels + "Level" + std::to_string(open + 1) + "/Button/Lock\n";
}

// The mission chosen, the equipped weapon taken, the mission won by the bot.
std::string winMission(int mission) {
    return "press " + levels + "Level" + std::to_string(mission) + "/Button\n" +
           "expect pref LevelNumber " + std::to_string(mission) + "\n" +
           "expect active Canvas/WeaponStore\n"
           "press Canvas/WeaponStore/EquipButton\n"
           "wait 3\n"
           "expect scene shooter\n"
           "fight 400\n"
           "wait 8\n"
           "expect active Canvas/LevelUp/NextButton\n";
}

TEST_F(FootJourney, TwoMissionsWonOnEasyPayForARifleAndTheProgressSurvivesARestart) {
    const std::string firstSession =
        "set pref tutorial int 1\n"
        "expect scene startMenu\n"
        "press Canvas/MainPanel/PlayButton\n" +
        easyMissionsOpenUpTo(1) + winMission(1) +
        "press Canvas/LevelUp/NextButton\n"
        "wait 4\n"
        "expect scene startMenu\n"
        // The next-mission exit brings the menu back on the choice of mode.
        "expect active Canvas/ModePanel\n" +
        easyMissionsOpenUpTo(2) + winMission(2) +
        "press Canvas/LevelUp/HomeButton\n"
        "wait 4\n"
        "expect scene startMenu\n"
        // Three guards and four at 100 coins each; the rifle costs 400.
        "expect pref TotalScore 700\n"
        "press Canvas/MainPanel/StoreButton\n"
        "press Canvas/WeaponStore/NextButton\n"
        "expect active Canvas/WeaponStore/WeaponStage/Rifle\n"
        "press Canvas/WeaponStore/BuyButton\n"
        "press Canvas/WeaponStore/ConfirmPurchase/YesButton\n"
        "press Canvas/WeaponStore/EquipButton\n"
        "expect pref TotalScore 300\n";
    const auto first = play("first", firstSession);
    ASSERT_EQ(first.status, 0) << first.out << first.err;

    // Mission two was won but left through Home, so mission three stays closed.
    const std::string nextLaunch = "expect pref Weapon_1 1\n"
                                   "expect pref SlectedWeaponIndex 1\n"
                                   "expect pref TotalScore 300\n"
                                   "press Canvas/MainPanel/StoreButton\n"
                                   "expect active Canvas/WeaponStore/WeaponStage/Rifle\n"
                                   "expect text Canvas/WeaponStore/Price Selected\n"
                                   "press Canvas/WeaponStore/BackButton\n"
                                   "press Canvas/MainPanel/PlayButton\n" +
                                   easyMissionsOpenUpTo(2);
    const auto next = play("next", nextLaunch);
    ASSERT_EQ(next.status, 0) << next.out << next.err;
}

} // namespace
