#pragma once

#include "platform/adsdk/AdPosition.h"
#include "platform/adsdk/AdRequest.h"
#include "platform/adsdk/AdSize.h"
#include "platform/adsdk/FirstNetworkAd.h"

#include <memory>
#include <string>

namespace engine {

// A first-network banner: built for an ad unit, size and anchor, loaded with a
// request, then shown and hidden. It is drawn while it is loaded and shown.
class BannerView {
public:
    BannerView(std::string adUnitId, AdSize size, AdPosition position);
    ~BannerView();
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    void loadAd(const AdRequest& request);
    void show();
    void hide();
    // Gone for good: no more events, nothing on screen.
    void destroy();

    FirstNetworkAd& events() { return *ad_; }
    const FirstNetworkAd& state() const { return *ad_; }
    bool destroyed() const { return !ad_; }
    bool onScreen() const { return ad_ && ad_->picture; }
    AdSize size() const { return size_; }
    AdPosition position() const { return position_; }

private:
    static void refreshPicture(FirstNetworkAd& ad, AdSize size, AdPosition position);

    std::shared_ptr<FirstNetworkAd> ad_;
    AdSize size_;
    AdPosition position_;
};

} // namespace engine
