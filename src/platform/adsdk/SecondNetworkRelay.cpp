#include "platform/adsdk/SecondNetworkRelay.h"

#include "platform/adsdk/SecondNetworkAd.h"
#include "platform/core/Time.h"

#include <algorithm>

namespace engine {

void SecondNetworkRelay::deliver(const std::shared_ptr<SecondNetworkAd>& ad, double due, Callback callback) {
    waiting_.push_back({ad, due, std::move(callback)});
}

void SecondNetworkRelay::update() {
    const double now = Time::timeAsDouble() + 1e-9;
    std::vector<Delivery> due;
    auto later = std::stable_partition(waiting_.begin(), waiting_.end(), [now](const Delivery& d) { return d.due <= now; });
    due.assign(std::make_move_iterator(waiting_.begin()), std::make_move_iterator(later));
    waiting_.erase(waiting_.begin(), later);
    // A callback may dispose its ad or another one; each is checked as it comes.
    for (Delivery& delivery : due)
        if (const auto ad = delivery.ad.lock()) delivery.callback(*ad);
}

} // namespace engine
