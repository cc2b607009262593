#pragma once

#include "platform/adsdk/SecondNetworkAd.h"

#include <memory>
#include <string>

namespace engine {

class GameObject;

// What every second-network ad can do: be registered with a scene object,
// load, and be disposed (no more callbacks, nothing on screen).
class SecondNetworkAdHandle {
public:
    explicit SecondNetworkAdHandle(std::string placementId);
    ~SecondNetworkAdHandle();
    SecondNetworkAdHandle(const SecondNetworkAdHandle&) = delete;
    SecondNetworkAdHandle& operator=(const SecondNetworkAdHandle&) = delete;

    void registerWith(GameObject& object);
    void load();
    void dispose();
    bool disposed() const { return !ad_; }

    SecondNetworkAd& events() { return *ad_; }
    const SecondNetworkAd& state() const { return *ad_; }

protected:
    std::shared_ptr<SecondNetworkAd> ad_;
};

} // namespace engine
