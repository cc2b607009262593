#pragma once

#include "platform/adsdk/AdNetworkSettings.h"

#include <functional>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

class AdScreen;

struct ShowOptions {
    std::function<void(ShowResult)> resultCallback;
};

// The video network's SDK, on the main thread: once initialised with a game id
// it keeps each placement loaded (a new load after every show, and again after
// a load that did not fill), and shows a ready placement with a result.
class VideoNetworkSdk {
public:
    static constexpr std::string_view defaultPlacement = "video";
    static constexpr std::string_view rewardedPlacement = "rewardedVideo";

    VideoNetworkSdk(AdNetworkSettings settings, AdScreen& screen)
        : settings_(std::move(settings)), screen_(screen), fills_(settings_.seed) {}

    bool isSupported() const { return true; }
    bool isInitialized() const { return !gameId_.empty(); }
    void initialize(std::string gameId);
    const std::string& gameId() const { return gameId_; }
    // An empty placement stands for the default one.
    bool isReady(std::string_view placement = {}) const;
    void show(std::string_view placement = {}, ShowOptions options = {});

    void setMetaData(const std::string& category, const std::string& key, const std::string& value);
    std::string metaData(const std::string& category, const std::string& key) const;

    // The main loop's clock: loads whose latency has passed are answered.
    void advance(double gameTime);

private:
    struct Placement {
        bool ready = false;
        bool showing = false;
        double due = 0.0;
    };
    static std::string nameOf(std::string_view placement);
    void startLoad(Placement& placement, double now);

    const AdNetworkSettings settings_;
    AdScreen& screen_;
    std::mt19937 fills_;
    std::string gameId_;
    double now_ = 0.0;
    std::map<std::string, Placement, std::less<>> placements_;
    std::map<std::pair<std::string, std::string>, std::string> metaData_;
};

} // namespace engine
