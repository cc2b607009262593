#pragma once

#include "platform/adsdk/AdSdk.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

#include <gtest/gtest.h>

// A fresh engine whose ad networks behave as the test says.
class AdSdkScene : public testing::Test {
protected:
    static constexpr float frame = 1.f / 60.f;

    explicit AdSdkScene(engine::AdsSettings settings = {}) {
        engine.openEmptyScene();
        sdk().configure(std::move(settings));
    }
    engine::AdSdk& sdk() { return engine.system<engine::AdSdk>(); }
    void seconds(float s) { engine.runGameSeconds(s, frame); }
    // Real seconds of frames, whatever the time scale.
    void unscaledSeconds(float s) { engine.runFrames(int(s / frame + 0.5f), frame); }
    bool fullScreenAdOpen() { return engine::GameObject::find("FullScreenAd") != nullptr; }

    engine::Engine engine;
};
