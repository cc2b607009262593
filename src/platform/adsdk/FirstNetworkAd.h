#pragma once

#include "platform/adsdk/AdEvent.h"
#include "platform/adsdk/AdFailedToLoadEventArgs.h"
#include "platform/adsdk/AdRequest.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

#include <string>

namespace engine {

// One ad of the first network as the main thread sees it: its events and what
// the SDK has told it so far. Only the main thread touches it; the SDK thread
// holds it weakly and reaches it through the dispatcher.
struct FirstNetworkAd {
    std::string adUnitId;
    AdRequest lastRequest;
    bool loaded = false;
    bool shown = false;           // a banner asked to be on screen
    Ref<GameObject> picture;      // a banner's picture while it is drawn

    AdEvent<> onAdLoaded;
    AdEvent<const AdFailedToLoadEventArgs&> onAdFailedToLoad;
    AdEvent<> onAdOpening;
    AdEvent<> onAdStarted;
    AdEvent<const Reward&> onAdRewarded;
    AdEvent<> onAdClosed;
    AdEvent<> onAdLeavingApplication;
};

} // namespace engine
