#pragma once

#include "platform/adsdk/SecondNetworkAdHandle.h"

namespace engine {

// A second-network interstitial or rewarded video, created from a placement id.
class SecondNetworkFullScreenAd : public SecondNetworkAdHandle {
public:
    enum class Kind { Interstitial, RewardedVideo };

    SecondNetworkFullScreenAd(std::string placementId, Kind kind) : SecondNetworkAdHandle(std::move(placementId)), kind_(kind) {}

    bool isLoaded() const { return ad_ && ad_->loaded; }
    void show();

private:
    Kind kind_;
};

} // namespace engine
