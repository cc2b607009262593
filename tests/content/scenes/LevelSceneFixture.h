#pragma once

#include "content/BuildSettings.h"
#include "mission/PlayerPositionManager.h"
#include "mission/TruckSwitchManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <stdexcept>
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
    // Active or not, under an active root.
    static engine::GameObject& object(const std::string& path) {
        size_t slash = path.find('/');
        engine::GameObject* root = engine::GameObject::find(path.substr(0, slash));
        engine::Transform* found = root && slash != std::string::npos ? root->transform().find(path.substr(slash + 1))
                                                                      : (root ? &root->transform() : nullptr);
        if (!found) throw std::runtime_error("no object " + path);
        return found->gameObject();
    }
    void press(const std::string& path) {
        ASSERT_TRUE(engine.system<engine::EventSystem>().press(object(path))) << path;
        engine.runFrames(3);
    }
    static engine::GameObject* aircraft() { return TruckSwitchManager::instance->currentTruck.get(); }

    engine::Engine engine{content::buildSettings()};
};
