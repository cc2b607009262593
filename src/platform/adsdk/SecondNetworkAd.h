#pragma once

#include "platform/adsdk/AdEvent.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

#include <string>

namespace engine {

class SecondNetworkRelay;

// One ad of the second network: its callbacks and what the SDK has told it.
// The SDK delivers on the main thread, through the scene object the ad is
// registered with.
struct SecondNetworkAd {
    std::string placementId;
    bool loaded = false;
    Ref<SecondNetworkRelay> relay;
    Ref<GameObject> picture;  // a banner on screen

    AdEvent<> onLoaded;
    AdEvent<const std::string&> onFailed;
    AdEvent<> onImpression;
    AdEvent<> onClicked;
    AdEvent<> onClosed;
    AdEvent<> onActivityDestroyed;
    AdEvent<> onRewardValidated;
    AdEvent<> onRewardNotValidated;
};

} // namespace engine
