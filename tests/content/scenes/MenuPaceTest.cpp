#include "content/BuildSettings.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

struct Pace {
    std::string scene;
    int cap;  // 0: the display's rate
};

class MenuPace : public testing::TestWithParam<Pace> {};

// The menus wait at a menu's pace in the window; flight keeps the display's rate.
TEST_P(MenuPace, EachSceneShowsItsPicturesAtItsPace) {
    Engine engine{content::buildSettings()};
    engine.loadSceneNow(SceneManager::buildIndexOf(GetParam().scene));
    engine.runFrames(1);
    EXPECT_EQ(SceneManager::activeScene().frameRateCap, GetParam().cap);
}

INSTANTIATE_TEST_SUITE_P(Scenes, MenuPace,
                         testing::Values(Pace{"startMenu", 30}, Pace{"Garage", 30}, Pace{"levelSelection", 30},
                                         Pace{"level", 0}),
                         [](const testing::TestParamInfo<Pace>& test) { return test.param.scene; });

} // namespace
