/*
 * Opens scenes out of their usual order and checks that the objects which outlive a scene are
 * there, and there only once. The first test goes from the garage to the level in one engine, so
 * the second opening meets survivors of the first.
 */
#include "content/BuildSettings.h"
#include "content/scenes/OpenScene.h"

#include "ads/AdManager.h"
#include "frontend/MusicManager.h"
#include "frontend/SettingController.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

int count(const std::vector<SettingController*>& controllers) { return int(controllers.size()); }

// A run that starts at a later scene finds what the scenes before it would have left.
TEST(OpenScene, ALaterSceneGetsTheSurvivorsOfTheEarlierOnesOnce) {
    Engine engine{content::buildSettings()};
    content::openScene(engine, SceneManager::buildIndexOf("Garage"));
    engine.runFrames(2);
    ASSERT_TRUE(SettingController::_Instance);
    EXPECT_TRUE(MusicManager::instance) << "the music plays in the menus";
    EXPECT_NE(AdManager::Instance(), nullptr);
    EXPECT_EQ(&SettingController::_Instance->gameObject().scene(), &engine.persistentScene());

    // The settings object already exists by now, so this opening must not leave a second one. The
    // two frames give surplus copies time to go.
    content::openScene(engine, SceneManager::buildIndexOf("level"));
    engine.runFrames(2);
    EXPECT_EQ(count(findObjectsOfType<SettingController>()), 1) << "later copies remove themselves";
    EXPECT_FALSE(MusicManager::instance) << "past the menus the music object goes, as in the chain";
    EXPECT_NE(AdManager::Instance(), nullptr);
}

TEST(OpenScene, TheFirstSceneBuildsItsOwn) {
    Engine engine{content::buildSettings()};
    content::openScene(engine, 0);
    EXPECT_EQ(engine.activeScene().buildIndex(), 0);
    EXPECT_EQ(count(findObjectsOfType<SettingController>()), 1);
}

} // namespace
