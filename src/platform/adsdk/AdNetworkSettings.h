#pragma once

#include <cstdint>
#include <string>

namespace engine {

// How the video network ends a shown video.
enum class ShowResult { Failed, Skipped, Finished };

// How one simulated network behaves, so QA can play empty networks, failing
// loads or skipped videos.
struct AdNetworkSettings {
    float fillRate = 1.f;        // share of loads that fill, 0 to 1
    float latency = 0.5f;        // game seconds from a load to its answer
    std::string failure = "No fill";  // the message of a load that did not fill
    float showSeconds = 5.f;     // unscaled seconds a full-screen ad stays up
    ShowResult result = ShowResult::Finished;  // the video network's show result
    uint32_t seed = 1;           // of the fill draws
};

// The three networks; by default every network fills after a short latency.
struct AdsSettings {
    AdNetworkSettings first{.seed = 1};
    AdNetworkSettings second{.seed = 2};
    AdNetworkSettings video{.seed = 3};
};

} // namespace engine
