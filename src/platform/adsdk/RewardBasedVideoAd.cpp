/*
 * One ad state serves load after load, so subscribers stay attached while the unit id and request
 * are replaced.
 */
#include "platform/adsdk/RewardBasedVideoAd.h"

#include "platform/adsdk/AdSdk.h"
#include "platform/adsdk/FirstNetworkSdk.h"
#include "platform/core/Time.h"

namespace engine {

RewardBasedVideoAd::RewardBasedVideoAd() : ad_(std::make_shared<FirstNetworkAd>()) {}

RewardBasedVideoAd& RewardBasedVideoAd::instance() { return AdSdk::current().rewardBasedVideo(); }

void RewardBasedVideoAd::loadAd(const AdRequest& request, const std::string& adUnitId) {
    ad_->adUnitId = adUnitId;
    ad_->lastRequest = request;
    // A new load withdraws a video that was ready, so isLoaded() is false until the answer
    // arrives.
    ad_->loaded = false;
    AdSdk::current().first().load(ad_, Time::timeAsDouble());
}

void RewardBasedVideoAd::show() {
    if (!isLoaded()) return;
    ad_->loaded = false;
    // Whether the video counts as watched comes from the configured result, settled before it is
    // shown.
    const bool watched = AdSdk::current().settings().first.result == ShowResult::Finished;
    AdSdk::current().showFirstNetworkAd(ad_, "first network rewarded video " + ad_->adUnitId, watched);
}

} // namespace engine
