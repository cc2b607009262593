#pragma once

#include "platform/adsdk/AdNetworkSettings.h"

#include <string>
#include <string_view>
#include <variant>

namespace app {

// The value of --ads: how each simulated network behaves, for example
// "first:fill=0.5,latency=2;second:fill=0;video:result=skipped".
// Networks: first, second, video. Keys: fill (0 to 1), latency and show (seconds,
// not negative), fail (the failure message), result (finished, skipped or failed:
// how rewarded videos end), seed (a whole number). Unnamed keys keep their defaults.
class AdsOption {
public:
    // The settings, or a sentence that says what is wrong.
    static std::variant<engine::AdsSettings, std::string> parse(std::string_view text);

private:
    static std::string readNetwork(std::string_view part, engine::AdsSettings& settings);
    static std::string readSetting(std::string_view pair, engine::AdNetworkSettings& network);
};

} // namespace app
