#pragma once

#include "platform/adsdk/AdNetworkSettings.h"

#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <vector>

namespace engine {

struct SecondNetworkAd;

// The second network's SDK, on the main thread. Like the real kind it serves
// nothing until the player has answered the consent question: loads asked
// before then wait for the answer.
class SecondNetworkSdk {
public:
    explicit SecondNetworkSdk(AdNetworkSettings settings) : settings_(std::move(settings)), fills_(settings_.seed) {}

    void initialize() { initialized_ = true; }
    bool isInitialized() const { return initialized_; }
    void setConsent(bool personalised);
    std::optional<bool> consent() const { return consent_; }

    // The answer comes through the ad's relay after the latency; an ad that is
    // registered with no scene object hears nothing.
    void load(const std::shared_ptr<SecondNetworkAd>& ad);
    // Shows a loaded ad full screen; impression now, closed (and for a rewarded
    // video the validation first) when it goes.
    void showFullScreen(const std::shared_ptr<SecondNetworkAd>& ad, bool rewarded);
    void deliverNow(const std::shared_ptr<SecondNetworkAd>& ad, std::function<void(SecondNetworkAd&)> callback);

    const AdNetworkSettings& settings() const { return settings_; }

private:
    void answer(const std::shared_ptr<SecondNetworkAd>& ad);

    const AdNetworkSettings settings_;
    std::mt19937 fills_;
    bool initialized_ = false;
    std::optional<bool> consent_;
    std::vector<std::weak_ptr<SecondNetworkAd>> waitingForConsent_;
};

} // namespace engine
