/*
 * Keeps a banner's picture in step with two flags, loaded and shown. Showing, hiding and the load
 * event pass through refreshPicture, which acts just when the picture differs from what the flags
 * want. Destroying drops the ad, after which the loading and showing calls do nothing.
 */
#include "platform/adsdk/BannerView.h"

#include "platform/adsdk/AdSdk.h"
#include "platform/adsdk/FirstNetworkSdk.h"
#include "platform/core/Time.h"

namespace engine {

// The load handler holds a bare pointer because it lives inside the ad; a shared one would keep
// the ad alive for good.
BannerView::BannerView(std::string adUnitId, AdSize size, AdPosition position)
    : ad_(std::make_shared<FirstNetworkAd>()), size_(size), position_(position) {
    ad_->adUnitId = std::move(adUnitId);
    // Runs before the game's own handlers, so a banner shown early appears as it loads.
    ad_->onAdLoaded.subscribe([ad = ad_.get(), size, position] { refreshPicture(*ad, size, position); });
    AdSdk::current().countBuilt();
    AdSdk::current().countBanner();
}

BannerView::~BannerView() { destroy(); }

void BannerView::loadAd(const AdRequest& request) {
    if (!ad_) return;
    ad_->lastRequest = request;
    ad_->loaded = false;
    AdSdk::current().first().load(ad_, Time::timeAsDouble());
}

void BannerView::show() {
    if (!ad_) return;
    ad_->shown = true;
    refreshPicture(*ad_, size_, position_);
}

void BannerView::hide() {
    if (!ad_) return;
    ad_->shown = false;
    refreshPicture(*ad_, size_, position_);
}

void BannerView::destroy() {
    // The destructor calls this too, so a second run must not count the disposal again.
    if (!ad_) return;
    hide();
    ad_.reset();
    AdSdk::current().countDisposed();
}

void BannerView::refreshPicture(FirstNetworkAd& ad, AdSize size, AdPosition position) {
    const bool wanted = ad.shown && ad.loaded;
    if (wanted && !ad.picture) {
        ad.picture = &AdSdk::current().screen().showBanner("FirstNetworkBanner", size, BannerPlace::at(position));
    } else if (!wanted && ad.picture) {
        // Qualified, since the plain name would find the member function.
        engine::destroy(*ad.picture);
        ad.picture = nullptr;
    }
}

} // namespace engine
