#pragma once

#include "platform/adsdk/AdRequest.h"
#include "platform/adsdk/FirstNetworkAd.h"

#include <memory>
#include <string>

namespace engine {

// The first network's rewarded video; the SDK holds a single one.
class RewardBasedVideoAd {
public:
    RewardBasedVideoAd();
    static RewardBasedVideoAd& instance();

    void loadAd(const AdRequest& request, const std::string& adUnitId);
    bool isLoaded() const { return ad_->loaded; }
    void show();

    FirstNetworkAd& events() { return *ad_; }
    const FirstNetworkAd& state() const { return *ad_; }

private:
    std::shared_ptr<FirstNetworkAd> ad_;
};

} // namespace engine
