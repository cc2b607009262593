#include "SceneObject.h"

#include "content/BuildSettings.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

using namespace engine;

namespace {

// The panel's 720 pixels hold about sixty characters of its 20-pixel text; a longer line
// wraps where the renderer likes, splitting a day from its prize.
constexpr size_t longestLine = 60;

TEST(DailyRewardPanel, ListsEveryDayWithItsPrizeOnLinesThePanelHoldsWhole) {
    Engine engine{content::buildSettings()};
    engine.loadSceneNow(SceneManager::buildIndexOf("startMenu"));
    std::istringstream list(sceneObject("Canvas/DailyRewardPanel/Prizes").getComponent<Text>()->text);
    std::string line, all;
    while (std::getline(list, line)) {
        EXPECT_LE(line.size(), longestLine) << line;
        all += line + "   ";
    }
    EXPECT_EQ(all, "Day 1: 100   Day 2: 200   Day 3: 300   Day 4: 500   Day 5: 800   Day 6: 1200   Day 7: 2000   ");
}

} // namespace
