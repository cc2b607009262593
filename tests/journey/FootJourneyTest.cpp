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

constexpr const char* levels = "Canvas/LevelSelectPanel/LevelWindow/Levels/Content/";

std::string easyLevelSelect() {
    return "press Canvas/ModePanel/FootButton\n"
           "press Canvas/DifficultyPanel/EasyButton\n"
           "expect active Canvas/LevelSelectPanel\n";
}

std::string openUpTo(int open) {
    return "expect inactive " + std::string(levels) + "Level" + std::to_string(open) + "/Button/Lock\n" +
           "expect active " + levels + "Level" + std::to_string(open + 1) + "/Button/Lock\n";
}

TEST_F(FootJourney, MissionOneWonOnEasyOpensMissionTwoAndTheProgressSurvivesARestart) {
    const std::string firstSession = "set pref tutorial int 1\n"
                                     "expect scene startMenu\n"
                                     "press Canvas/MainPanel/PlayButton\n"
                                     "expect active Canvas/ModePanel\n" +
                                     easyLevelSelect() + openUpTo(1) +
                                     "press " + levels + "Level1/Button\n"
                                     "expect pref LevelNumber 1\n"
                                     "wait 3\n"
                                     "expect scene shooter\n"
                                     "fight 400\n"
                                     "wait 8\n"
                                     "expect active Canvas/LevelUp/NextButton\n"
                                     "press Canvas/LevelUp/NextButton\n"
                                     "wait 4\n"
                                     "expect scene startMenu\n"
                                     // The next-mission exit brings the menu back on the choice of mode.
                                     "expect active Canvas/ModePanel\n" +
                                     easyLevelSelect() + openUpTo(2) +
                                     // Three guards at 100 coins each.
                                     "expect pref TotalScore 300\n";
    const auto first = play("first", firstSession);
    ASSERT_EQ(first.status, 0) << first.out << first.err;

    const std::string nextLaunch = "press Canvas/MainPanel/PlayButton\n" + easyLevelSelect() + openUpTo(2) +
                                   "expect pref TotalScore 300\n";
    const auto next = play("next", nextLaunch);
    ASSERT_EQ(next.status, 0) << next.out << next.err;
}

} // namespace
