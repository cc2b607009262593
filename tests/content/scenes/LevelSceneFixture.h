#pragma once

#include "SceneObject.h"

#include "content/BuildSettings.h"
#include "mission/PlayerPositionManager.h"
#include "mission/TruckSwitchManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <string>

// The real level scene of the game's build, played through the engine's own loop.
class LevelSceneFixture : public testing::Test {
public:
    static constexpr int levelSceneIndex = 6;

    // Loads the level scene for a level and runs past the aircraft's placement.
    void play(int level) {
        PlayerPositionManager::currentLevel = level;
        engine.loadSceneNow(levelSceneIndex);
        engine.runGameSeconds(0.5f);
    }
    static engine::GameObject& object(const std::string& path) { return sceneObject(path); }
    void press(const std::string& path) {
        ASSERT_TRUE(engine.system<engine::EventSystem>().press(object(path))) << path;
        engine.runFrames(3);
    }
    static engine::GameObject* aircraft() { return TruckSwitchManager::instance->currentTruck.get(); }

    engine::Engine engine{content::buildSettings()};
};
