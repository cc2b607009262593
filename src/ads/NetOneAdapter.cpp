/*
 * Owns the first network's banners and interstitial and turns their events into log lines and
 * reloads. Each banner request replaces the view in its own slot. The interstitial runs in a
 * cycle: RequestInterstitial loads it, ShowInterstitial shows it once, and its close event loads
 * the next. Failed loads are retried until a limit stops the cycle.
 */
#include "ads/NetOneAdapter.h"

#include "platform/core/Log.h"

using namespace engine;

// Each request, for banners and interstitials alike, carries the same background colour extra.
AdRequest NetOneAdapter::createAdRequest() { return AdRequest{}.addExtra("color_bg", "9B30FF"); }

BannerView& NetOneAdapter::rebuild(std::unique_ptr<BannerView>& slot, const std::string& adID, AdSize adSize,
                                   AdPosition adPosition) {
    // The old view goes before the new one is created, so two views never exist for the same slot.
    slot.reset();
    slot = std::make_unique<BannerView>(adID, adSize, adPosition);
    return *slot;
}

void NetOneAdapter::RequestBanner(const std::string& adID, AdSize adSize, AdPosition adPosition) {
    BannerView& view = rebuild(bannerView, adID, adSize, adPosition);
    FirstNetworkAd& events = view.events();
    // The handlers keep a bare this, so the adapter must stay at its address for as long as the
    // view lives. The second banner and the rectangle are requested without handlers.
    events.onAdLoaded.subscribe([this] { HandleAdLoaded(); });
    events.onAdFailedToLoad.subscribe([this](const AdFailedToLoadEventArgs& args) { HandleAdFailedToLoad(args); });
    events.onAdOpening.subscribe([this] { HandleAdOpened(); });
    events.onAdClosed.subscribe([this] { HandleAdClosing(); });
    events.onAdClosed.subscribe([this] { HandleAdClosed(); });
    events.onAdLeavingApplication.subscribe([this] { HandleAdLeftApplication(); });
    view.loadAd(createAdRequest());
}

void NetOneAdapter::RequestBanner02(const std::string& adID, AdSize adSize, AdPosition adPosition) {
    rebuild(bannerView02, adID, adSize, adPosition).loadAd(createAdRequest());
}

void NetOneAdapter::RequestBannerRectangle(const std::string& adID, AdSize adSize, AdPosition adPosition) {
    rebuild(bannerViewRectangle, adID, adSize, adPosition).loadAd(createAdRequest());
}

void NetOneAdapter::RequestInterstitial(const std::string& adID) {
    // Kept so that ReinitializeIterstitial can ask for the same ad again without its caller
    // knowing the id.
    interstitialID = adID;
    interstitial.reset();
    interstitial = std::make_unique<InterstitialAd>(adID);
    FirstNetworkAd& events = interstitial->events();
    events.onAdLoaded.subscribe([this] { HandleInterstitialLoaded(); });
    events.onAdFailedToLoad.subscribe(
        [this](const AdFailedToLoadEventArgs& args) { HandleInterstitialFailedToLoad(args); });
    events.onAdOpening.subscribe([this] { HandleInterstitialOpened(); });
    // The close event has two handlers: this one only logs, the next one also loads the following
    // interstitial.
    events.onAdClosed.subscribe([this] { HandleInterstitialClosing(); });
    events.onAdClosed.subscribe([this] { HandleInterstitialClosed(); });
    events.onAdLeavingApplication.subscribe([this] { HandleInterstitialLeftApplication(); });
    interstitial->loadAd(createAdRequest());
    interstitialShowed = false;
}

bool NetOneAdapter::ShowInterstitial() {
    // An ad already shown stays blocked until a new request clears interstitialShowed. After too
    // many failures interstitialStopped blocks it as well, even if an ad were loaded.
    if (interstitialShowed || interstitialStopped) {
        Log::info("Interstitial already showed");
        return false;
    }
    if (interstitial && interstitial->isLoaded()) {
        interstitial->show();
        // Keeps the same ad from being shown twice before its close event brings a new one.
        interstitialShowed = true;
        return true;
    }
    Log::info("Interstitial is not ready yet.");
    return false;
}

void NetOneAdapter::ReinitializeIterstitial() {
    interstitial.reset();
    // The argument refers to the very member that RequestInterstitial assigns to; a string
    // assigned to itself keeps its value.
    RequestInterstitial(interstitialID);
    interstitialShowed = false;
}

void NetOneAdapter::HandleAdLoaded() { Log::info("HandleAdLoaded event received."); }

void NetOneAdapter::HandleAdFailedToLoad(const AdFailedToLoadEventArgs& args) {
    Log::info("HandleFailedToReceiveAd event received with message: " + args.message);
}

void NetOneAdapter::HandleAdOpened() { Log::info("HandleAdOpened event received"); }

void NetOneAdapter::HandleAdClosing() { Log::info("HandleAdClosing event received"); }

void NetOneAdapter::HandleAdClosed() { Log::info("HandleAdClosed event received"); }

void NetOneAdapter::HandleAdLeftApplication() { Log::info("HandleAdLeftApplication event received"); }

void NetOneAdapter::HandleInterstitialLoaded() { Log::info("HandleInterstitialLoaded event received."); }

void NetOneAdapter::HandleInterstitialFailedToLoad(const AdFailedToLoadEventArgs& args) {
    Log::info("HandleInterstitialFailedToLoad event received with message: " + args.message);
    Log::info(args.toString());
    // Failures add up over the whole run; past the limit the interstitial is given up.
    if (interstitialFailedCounter++ < interstitialFailureLimit) {
        // The counter is compared before it is raised: with a limit of 3, failures one to three
        // reload and the fourth gives up. Successful loads do not lower it.
        ReinitializeIterstitial();
    } else {
        interstitialStopped = true;
    }
}

void NetOneAdapter::HandleInterstitialOpened() { Log::info("HandleInterstitialOpened event received"); }

void NetOneAdapter::HandleInterstitialClosing() { Log::info("HandleInterstitialClosing event received"); }

void NetOneAdapter::HandleInterstitialClosed() {
    Log::info("HandleInterstitialClosed event received");
    // Loads the next interstitial right after the close, which also lifts the block that
    // interstitialShowed put on ShowInterstitial.
    ReinitializeIterstitial();
}

void NetOneAdapter::HandleInterstitialLeftApplication() { Log::info("HandleInterstitialLeftApplication event received"); }
