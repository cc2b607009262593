/*
 * Wraps one shared ad state and passes loads and shows on to the current AdSdk. Each wrapper is
 * counted built once and disposed once, since destroy() empties ad_ and a later call stops at the
 * null check.
 */
#include "platform/adsdk/InterstitialAd.h"

#include "platform/adsdk/AdSdk.h"
#include "platform/adsdk/FirstNetworkSdk.h"
#include "platform/core/Time.h"

namespace engine {

InterstitialAd::InterstitialAd(std::string adUnitId) : ad_(std::make_shared<FirstNetworkAd>()) {
    ad_->adUnitId = std::move(adUnitId);
    AdSdk::current().countBuilt();
}

InterstitialAd::~InterstitialAd() { destroy(); }

void InterstitialAd::loadAd(const AdRequest& request) {
    if (!ad_) return;
    ad_->lastRequest = request;
    AdSdk::current().first().load(ad_, Time::timeAsDouble());
}

void InterstitialAd::show() {
    if (!isLoaded()) return;
    // One load pays for one show: a second show() does nothing until another load has filled.
    ad_->loaded = false;
    AdSdk::current().showFirstNetworkAd(ad_, "first network interstitial " + ad_->adUnitId, false);
}

void InterstitialAd::destroy() {
    if (!ad_) return;
    ad_.reset();
    AdSdk::current().countDisposed();
}

} // namespace engine
