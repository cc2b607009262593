#pragma once

#include "platform/core/Behaviour.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

struct SecondNetworkAd;

// Sits on the scene object an ad is registered with and delivers the second
// network's callbacks from there, on the main thread, once they are due on the
// game clock. Gone with its object, and so are the callbacks still to come.
class SecondNetworkRelay : public Behaviour {
public:
    using Callback = std::function<void(SecondNetworkAd&)>;

    void deliver(const std::shared_ptr<SecondNetworkAd>& ad, double due, Callback callback);
    void update() override;

private:
    struct Delivery {
        std::weak_ptr<SecondNetworkAd> ad;
        double due;
        Callback callback;
    };
    std::vector<Delivery> waiting_;
};

} // namespace engine
