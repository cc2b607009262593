#pragma once

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

// An engine with a small build of named scenes; each test fills in the builders it needs.
class SceneFlowFixture : public testing::Test {
protected:
    // Scenes "zero".."seven", empty until a test gives one a builder.
    std::vector<std::function<void()>> builders = std::vector<std::function<void()>>(8);

    engine::BuildSettings build() {
        static const char* names[] = {"zero", "one", "startMenu", "Garage", "four", "five", "six", "seven"};
        engine::BuildSettings settings;
        for (size_t i = 0; i < builders.size(); ++i)
            settings.push_back({names[i], [this, i] {
                                    if (builders[i]) builders[i]();
                                }});
        return settings;
    }

    void start(int buildIndex) {
        engine_.emplace(build());
        engine_->loadSceneNow(buildIndex);
    }
    engine::Engine& engine() { return *engine_; }
    std::string sceneName() { return engine_->activeScene().name(); }
    // Runs game seconds at 60 frames a second.
    void run(float seconds) { engine_->runGameSeconds(seconds); }

    std::optional<engine::Engine> engine_;
};
