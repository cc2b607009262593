#pragma once

#include "platform/adsdk/AdCounts.h"
#include "platform/adsdk/AdNetworkSettings.h"
#include "platform/adsdk/AdScreen.h"
#include "platform/adsdk/MainThreadDispatcher.h"
#include "platform/core/EngineSystem.h"

#include <memory>
#include <string>

namespace engine {

class FirstNetworkSdk;
struct FirstNetworkAd;
class RewardBasedVideoAd;
class SecondNetworkSdk;
class VideoNetworkSdk;

// The three simulated ad networks and what they put on screen. At the start of
// every frame it posts the game clock to the first network's thread and runs the
// events that thread handed over, then answers the video network's loads.
class AdSdk : public EngineSystem {
public:
    AdSdk();
    ~AdSdk() override;

    static AdSdk& current();

    // Before any network is used.
    void configure(AdsSettings settings);
    const AdsSettings& settings() const { return settings_; }
    // In lockstep each frame waits for the first network's thread to catch up
    // with the clock, so a headless run answers at the same frames on every machine.
    // The window never waits.
    void setLockstep(bool lockstep) { lockstep_ = lockstep; }

    MainThreadDispatcher& dispatcher() { return dispatcher_; }
    FirstNetworkSdk& first();
    RewardBasedVideoAd& rewardBasedVideo();
    SecondNetworkSdk& second();
    VideoNetworkSdk& video();
    AdScreen& screen() { return screen_; }

    // A first-network ad goes full screen; its close goes back through the SDK thread.
    void showFirstNetworkAd(const std::shared_ptr<FirstNetworkAd>& ad, const std::string& what, bool rewarded);

    const AdCounts& counts() const { return counts_; }
    void countBuilt() { ++counts_.built, ++counts_.live; }
    void countBanner() { ++counts_.bannersBuilt; }
    void countDisposed() { --counts_.live; }

    void beginFrame() override;

private:
    AdsSettings settings_;
    bool lockstep_ = true;
    AdCounts counts_;
    AdScreen screen_;
    MainThreadDispatcher dispatcher_;  // outlives the thread that posts to it
    std::unique_ptr<FirstNetworkSdk> first_;
    std::unique_ptr<RewardBasedVideoAd> rewardBasedVideo_;
    std::unique_ptr<SecondNetworkSdk> second_;
    std::unique_ptr<VideoNetworkSdk> video_;
};

} // namespace engine
