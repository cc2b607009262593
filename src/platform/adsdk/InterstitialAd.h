/*
 * A handle that cannot be copied, over a shared ad state through which callers load, show and
 * subscribe to events.
 */
#pragma once

#include "platform/adsdk/AdRequest.h"
#include "platform/adsdk/FirstNetworkAd.h"

#include <memory>
#include <string>

namespace engine {

// A first-network interstitial: loaded once, shown once, then destroyed.
class InterstitialAd {
public:
    explicit InterstitialAd(std::string adUnitId);
    ~InterstitialAd();
    InterstitialAd(const InterstitialAd&) = delete;
    InterstitialAd& operator=(const InterstitialAd&) = delete;

    void loadAd(const AdRequest& request);
    bool isLoaded() const { return ad_ && ad_->loaded; }
    void show();
    void destroy();

    // Call this and state() only before destroy(), which leaves ad_ null; isLoaded() may still be
    // asked afterwards and answers false.
    FirstNetworkAd& events() { return *ad_; }
    const FirstNetworkAd& state() const { return *ad_; }

private:
    std::shared_ptr<FirstNetworkAd> ad_;
};

} // namespace engine
