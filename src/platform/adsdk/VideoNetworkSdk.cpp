/*
 * initialize() creates two placements and starts their loads, advance() turns due loads ready, and
 * show() takes a ready placement off the shelf until its ad closes and a new load begins. A
 * placement that is neither ready nor showing is loading. The clock is whatever advance() was last
 * given, so loads progress only while it keeps being called.
 */
#include "platform/adsdk/VideoNetworkSdk.h"

#include "platform/adsdk/AdScreen.h"

namespace engine {

void VideoNetworkSdk::initialize(std::string gameId) {
    // The first valid id stays; a repeated call neither replaces it nor restarts the loads.
    if (isInitialized() || gameId.empty()) return;
    gameId_ = std::move(gameId);
    for (std::string_view name : {defaultPlacement, rewardedPlacement}) startLoad(placements_[std::string(name)], now_);
}

std::string VideoNetworkSdk::nameOf(std::string_view placement) {
    return std::string(placement.empty() ? defaultPlacement : placement);
}

bool VideoNetworkSdk::isReady(std::string_view placement) const {
    const auto found = placements_.find(nameOf(placement));
    return found != placements_.end() && found->second.ready;
}

void VideoNetworkSdk::startLoad(Placement& placement, double now) {
    placement.ready = false;
    placement.due = now + double(settings_.latency);
}

void VideoNetworkSdk::advance(double gameTime) {
    now_ = gameTime;
    for (auto& [name, placement] : placements_) {
        // A showing placement still carries its old due time, so without this check it would be
        // filled again while on screen.
        if (placement.ready || placement.showing || placement.due > gameTime + 1e-9) continue;
        // An empty answer is tried again after another latency.
        if (std::uniform_real_distribution<float>(0.f, 1.f)(fills_) < settings_.fillRate) {
            placement.ready = true;
        } else {
            // Counted from the current clock: a load due at 3 but drawn at 3.5 with a latency of 2
            // is tried again at 5.5.
            startLoad(placement, gameTime);
        }
    }
}

void VideoNetworkSdk::show(std::string_view placement, ShowOptions options) {
    const auto found = placements_.find(nameOf(placement));
    const auto report = [callback = std::move(options.resultCallback)](ShowResult result) {
        if (callback) callback(result);
    };
    if (found == placements_.end() || !found->second.ready || settings_.result == ShowResult::Failed) {
        // Only a ready placement starts over. One still loading keeps its due time, so repeated
        // show() calls do not push it back.
        if (found != placements_.end() && found->second.ready) startLoad(found->second, now_);
        report(ShowResult::Failed);
        return;
    }
    // The reference is kept until the ad closes, which holds because std::map does not move its
    // elements on insertion and nothing here erases a placement.
    Placement& shown = found->second;
    shown.ready = false;
    shown.showing = true;
    screen_.showFullScreen("video network " + found->first, settings_.showSeconds,
                           [this, &shown, report, result = settings_.result] {
                               shown.showing = false;
                               // Runs before the report, so the callback finds the placement
                               // already loading again.
                               startLoad(shown, now_);
                               report(result);
                           });
}

void VideoNetworkSdk::setMetaData(const std::string& category, const std::string& key, const std::string& value) {
    metaData_[{category, key}] = value;
}

std::string VideoNetworkSdk::metaData(const std::string& category, const std::string& key) const {
    // A key that was never set reads the same as one set to an empty string.
    const auto found = metaData_.find({category, key});
    return found == metaData_.end() ? std::string() : found->second;
}

} // namespace engine
