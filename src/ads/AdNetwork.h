#pragma once

#include <cstdint>
#include <string>

// The ad sources a sequence can name. 1 and 6 are not assigned; a value outside
// the list shows nothing and counts as shown.
enum class AdNetwork : int32_t {
    EMPTY = -1,
    NETONEINTERSTITIAL = 0,
    VIDEOADS = 2,
    NETTWOINTERSTITIAL = 3,
    NETONEREWARDEDVIDEO = 4,
    VIDEOADSREWARDEDVIDEO = 5,
    NETTWOREWARDEDVIDEO = 7,
};

// The name the log shows, or the number for a value outside the list.
std::string adNetworkName(AdNetwork network);
