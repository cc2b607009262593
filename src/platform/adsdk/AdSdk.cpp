/*
 * Owns the three simulated networks, each built on first use from its share of the settings, and
 * runs their per-frame steps. The first network's answers reach the main thread through the
 * dispatcher, while the video network is advanced directly. Configuration has to come before any
 * of them exists.
 */
#include "platform/adsdk/AdSdk.h"

#include "platform/adsdk/FirstNetworkAd.h"
#include "platform/adsdk/FirstNetworkSdk.h"
#include "platform/adsdk/RewardBasedVideoAd.h"
#include "platform/adsdk/SecondNetworkSdk.h"
#include "platform/adsdk/VideoNetworkSdk.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"

#include <cassert>

namespace engine {

// Defined here, where the network types are complete, as the unique_ptr members need.
AdSdk::AdSdk() = default;

AdSdk::~AdSdk() {
    // The thread stops before the ads its queued events point at go.
    first_.reset();
}

AdSdk& AdSdk::current() { return Engine::current().system<AdSdk>(); }

void AdSdk::configure(AdsSettings settings) {
    assert(!first_ && !second_ && !video_ && "networks are configured before their first use");
    settings_ = std::move(settings);
}

FirstNetworkSdk& AdSdk::first() {
    if (!first_) first_ = std::make_unique<FirstNetworkSdk>(dispatcher_, settings_.first);
    return *first_;
}

RewardBasedVideoAd& AdSdk::rewardBasedVideo() {
    if (!rewardBasedVideo_) rewardBasedVideo_ = std::make_unique<RewardBasedVideoAd>();
    return *rewardBasedVideo_;
}

SecondNetworkSdk& AdSdk::second() {
    if (!second_) second_ = std::make_unique<SecondNetworkSdk>(settings_.second);
    return *second_;
}

VideoNetworkSdk& AdSdk::video() {
    if (!video_) video_ = std::make_unique<VideoNetworkSdk>(settings_.video, screen_);
    return *video_;
}

void AdSdk::showFirstNetworkAd(const std::shared_ptr<FirstNetworkAd>& ad, const std::string& what, bool rewarded) {
    first().open(ad);
    // Held weakly, so an ad dropped while on screen is not kept alive and its close does nothing
    // more.
    std::weak_ptr<FirstNetworkAd> weak = ad;
    screen_.showFullScreen(what, settings_.first.showSeconds, [this, weak, rewarded] {
        if (const auto closing = weak.lock()) first().close(closing, rewarded);
    });
}

void AdSdk::beginFrame() {
    if (first_) {
        // Clock first, then the wait, then the drain, so in lockstep the answers due now run in
        // this same frame.
        first_->advanceClock(Time::timeAsDouble());
        if (lockstep_) first_->settle();
    }
    dispatcher_.drain();
    if (video_) video_->advance(Time::timeAsDouble());
}

} // namespace engine
