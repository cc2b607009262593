/*
 * Passes show() on to the second network's SDK with a flag telling rewarded videos from
 * interstitials; after dispose() it does nothing.
 */
#include "platform/adsdk/SecondNetworkFullScreenAd.h"

#include "platform/adsdk/AdSdk.h"
#include "platform/adsdk/SecondNetworkSdk.h"

namespace engine {

void SecondNetworkFullScreenAd::show() {
    if (ad_) AdSdk::current().second().showFullScreen(ad_, kind_ == Kind::RewardedVideo);
}

} // namespace engine
