#pragma once

#include "platform/adsdk/AdPosition.h"
#include "platform/adsdk/AdRequest.h"
#include "platform/adsdk/AdSize.h"
#include "platform/adsdk/BannerView.h"
#include "platform/adsdk/InterstitialAd.h"

#include <memory>
#include <string>

// The first network's banners and interstitial: builds every request, keeps the
// interstitial loaded and gives up on it for the run after too many failures.
class NetOneAdapter {
public:
    static constexpr int interstitialFailureLimit = 20;

    std::unique_ptr<engine::BannerView> bannerView, bannerView02, bannerViewRectangle;
    std::unique_ptr<engine::InterstitialAd> interstitial;
    std::string interstitialID;
    bool interstitialShowed = false;
    bool interstitialStopped = false;
    int interstitialFailedCounter = 0;

    void RequestBanner(const std::string& adID, engine::AdSize adSize, engine::AdPosition adPosition);
    void RequestBanner02(const std::string& adID, engine::AdSize adSize, engine::AdPosition adPosition);
    void RequestBannerRectangle(const std::string& adID, engine::AdSize adSize, engine::AdPosition adPosition);
    void RequestInterstitial(const std::string& adID);
    bool ShowInterstitial();
    void ReinitializeIterstitial();
    static engine::AdRequest createAdRequest();

    void HandleAdLoaded();
    void HandleAdFailedToLoad(const engine::AdFailedToLoadEventArgs& args);
    void HandleAdOpened();
    void HandleAdClosing();
    void HandleAdClosed();
    void HandleAdLeftApplication();
    void HandleInterstitialLoaded();
    void HandleInterstitialFailedToLoad(const engine::AdFailedToLoadEventArgs& args);
    void HandleInterstitialOpened();
    void HandleInterstitialClosing();
    void HandleInterstitialClosed();
    void HandleInterstitialLeftApplication();

private:
    // The replaced view goes first, so no SDK object outlives its slot.
    static engine::BannerView& rebuild(std::unique_ptr<engine::BannerView>& slot, const std::string& adID,
                                       engine::AdSize adSize, engine::AdPosition adPosition);
};
