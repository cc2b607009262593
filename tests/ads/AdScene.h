#pragma once

#include "ads/AdManager.h"
#include "platform/adsdk/AdSdk.h"
#include "platform/adsdk/SecondNetworkSdk.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

// An orchestrator on its own object with three stand-in children, on networks
// that behave as the test says (every one fills after 0.5 s unless told otherwise).
class AdScene : public testing::Test {
protected:
    static constexpr float frame = 1.f / 60.f;

    explicit AdScene(engine::AdsSettings settings = {}) {
        engine.openEmptyScene();
        engine::PlayerPrefs::openInMemory();
        engine::Log::clear();
        engine.system<engine::AdSdk>().configure(std::move(settings));
        engine.system<engine::AdSdk>().second().setConsent(true);
        // Configured before it wakes, as a scene builder does.
        engine.beginConstruction();
        root = &engine::GameObject::create("AdManager");
        for (const char* child : {"AdButtons", "RateUsPanel", "RewardWheel"}) {
            auto& object = engine::GameObject::create(child, &root->transform());
            object.setActive(false);
        }
        ads = &root->addComponent<AdManager>();
        ads->Year = 2020;
        ads->NetTwoInterstitialID = "net2-interstitial";
        ads->aSNetOneInterstitialID = "net1-interstitial";
        ads->aSVideoAdsID = "video-game";
        engine.endConstruction();
    }

    static engine::AdsSettings empty(float fill = 0.f) {
        engine::AdsSettings s;
        for (auto* network : {&s.first, &s.second, &s.video}) {
            network->fillRate = fill;
            network->latency = 0.5f;
            network->showSeconds = 1.f;
        }
        return s;
    }

    void seconds(float s) { engine.runGameSeconds(s, frame); }
    // Log lines from the given one on that contain text.
    int logged(const std::string& text, size_t from = 0) const {
        const auto& lines = engine::Log::lines();
        return int(std::count_if(lines.begin() + std::ptrdiff_t(std::min(from, lines.size())), lines.end(),
                                 [&](const std::string& line) { return line.find(text) != std::string::npos; }));
    }
    // What went on screen, in order.
    std::vector<std::string> shown() const {
        std::vector<std::string> out;
        for (const auto& line : engine::Log::lines())
            if (line.starts_with("Ad on screen: ")) out.push_back(line.substr(14));
        return out;
    }

    engine::Engine engine;
    engine::GameObject* root;
    AdManager* ads;
};
