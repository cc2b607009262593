/*
 * Holds one ad's shared state from construction to dispose() and hands it to the SDK to load.
 * registerWith() has to come before the load is answered, because answers travel through the relay
 * it sets.
 */
#include "platform/adsdk/SecondNetworkAdHandle.h"

#include "platform/adsdk/AdSdk.h"
#include "platform/adsdk/SecondNetworkSdk.h"
#include "platform/adsdk/SecondNetworkRelay.h"
#include "platform/core/GameObject.h"

namespace engine {

SecondNetworkAdHandle::SecondNetworkAdHandle(std::string placementId) : ad_(std::make_shared<SecondNetworkAd>()) {
    ad_->placementId = std::move(placementId);
    AdSdk::current().countBuilt();
}

SecondNetworkAdHandle::~SecondNetworkAdHandle() { dispose(); }

void SecondNetworkAdHandle::registerWith(GameObject& object) {
    if (!ad_) return;
    // A relay already on the object is reused, so several ads can share one.
    auto* relay = object.getComponent<SecondNetworkRelay>();
    ad_->relay = relay ? relay : &object.addComponent<SecondNetworkRelay>();
}

void SecondNetworkAdHandle::load() {
    if (ad_) AdSdk::current().second().load(ad_);
}

void SecondNetworkAdHandle::dispose() {
    // Keeps the destructor from counting the ad again after an explicit dispose().
    if (!ad_) return;
    if (ad_->picture) destroy(*ad_->picture);
    ad_.reset();
    AdSdk::current().countDisposed();
}

} // namespace engine
