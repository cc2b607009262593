/*
 * Checks that an engine started directly at the Garage holds the objects that the skipped scenes
 * would have handed on. The persistent objects are built before the first scene load, and one
 * engine then goes through Garage, startMenu and level, with the survivors checked after each
 * load.
 */
#include "app/HeadlessRunner.h"

#include "ads/AdManager.h"
#include "content/BuildSettings.h"
#include "content/scenes/PersistentObjects.h"
#include "frontend/MusicManager.h"
#include "frontend/SettingController.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// A run that starts at a later scene finds what the scenes before it would have left.
TEST(PersistentObjects, ALaterSceneFindsTheSurvivorsOfTheEarlierOnesOnce) {
    Engine engine{content::buildSettings()};
    app::HeadlessRunner::buildPersistentObjects(engine, content::buildPersistentObjects);
    engine.loadSceneNow(SceneManager::buildIndexOf("Garage"));
    engine.runFrames(2);
    ASSERT_TRUE(SettingController::_Instance);
    // Belonging to the persistent scene is what lets the object outlive the loads that follow.
    EXPECT_EQ(&SettingController::_Instance->gameObject().scene(), &engine.persistentScene());
    EXPECT_TRUE(MusicManager::instance) << "the music plays in the menus";
    EXPECT_NE(AdManager::Instance(), nullptr);

    engine.loadSceneNow(SceneManager::buildIndexOf("startMenu"));
    engine.runFrames(2);
    // startMenu brings its own copies, so a count of 2 would mean that a copy stayed beside the
    // survivor.
    EXPECT_EQ(findObjectsOfType<SettingController>().size(), 1u) << "the menu's copies remove themselves";
    EXPECT_EQ(findObjectsOfType<MusicManager>().size(), 1u);

    engine.loadSceneNow(SceneManager::buildIndexOf("level"));
    engine.runFrames(2);
    EXPECT_FALSE(MusicManager::instance) << "past the menus the music object goes, as in the chain";
    EXPECT_TRUE(SettingController::_Instance);
    EXPECT_NE(AdManager::Instance(), nullptr);
}

} // namespace
