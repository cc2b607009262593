/*
 * A banner is drawn once its load has filled and a place has been chosen, in either order. Both
 * paths end in refreshPicture(), which does nothing while a condition is missing or a picture is
 * already up.
 */
#include "platform/adsdk/SecondNetworkAdView.h"

#include "platform/adsdk/AdSdk.h"
#include "platform/adsdk/SecondNetworkSdk.h"

namespace engine {

SecondNetworkAdView::SecondNetworkAdView(std::string placementId, SecondNetworkBannerSize size)
    : SecondNetworkAdHandle(std::move(placementId)), size_(sizeOf(size)) {
    AdSdk::current().countBanner();
    ad_->onLoaded.subscribe([this] { refreshPicture(); });
}

AdSize SecondNetworkAdView::sizeOf(SecondNetworkBannerSize size) {
    switch (size) {
    case SecondNetworkBannerSize::Banner90: return AdSize::leaderboard();
    case SecondNetworkBannerSize::Rectangle250: return AdSize::mediumRectangle();
    // Leaves the switch for the return below, which also serves a value outside the enum.
    case SecondNetworkBannerSize::Banner50: break;
    }
    return AdSize::banner();
}

void SecondNetworkAdView::showAt(float x, float y) { place(BannerPlace::fromTopLeft(x, y)); }

void SecondNetworkAdView::showAt(SecondNetworkAdPosition edge) {
    // Custom names no edge, so the current place is kept.
    if (edge == SecondNetworkAdPosition::Custom) return;
    place(BannerPlace::at(edge == SecondNetworkAdPosition::Top ? AdPosition::Top : AdPosition::Bottom));
}

void SecondNetworkAdView::place(BannerPlace where) {
    if (!ad_) return;
    place_ = where;
    if (ad_->picture) destroy(*ad_->picture);
    // Without this refreshPicture() would take the old picture for a current one and return.
    // Moving a loaded banner therefore draws it anew and raises another impression.
    ad_->picture = nullptr;
    refreshPicture();
}

void SecondNetworkAdView::refreshPicture() {
    if (!ad_ || !ad_->loaded || !place_ || ad_->picture) return;
    ad_->picture = &AdSdk::current().screen().showBanner("SecondNetworkBanner", size_, *place_);
    // Goes through the relay, so subscribers run in its update and not inside showAt().
    AdSdk::current().second().deliverNow(ad_, [](SecondNetworkAd& a) { a.onImpression.raise(); });
}

} // namespace engine
