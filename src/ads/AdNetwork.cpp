/*
 * Translates an ad source into the text used for the log. The switch has no default branch, so a
 * number outside the enum drops through to the last line: 6 gives "6".
 */
#include "ads/AdNetwork.h"

std::string adNetworkName(AdNetwork network) {
    switch (network) {
    case AdNetwork::EMPTY: return "EMPTY";
    case AdNetwork::NETONEINTERSTITIAL: return "NETONEINTERSTITIAL";
    case AdNetwork::VIDEOADS: return "VIDEOADS";
    case AdNetwork::NETTWOINTERSTITIAL: return "NETTWOINTERSTITIAL";
    case AdNetwork::NETONEREWARDEDVIDEO: return "NETONEREWARDEDVIDEO";
    case AdNetwork::VIDEOADSREWARDEDVIDEO: return "VIDEOADSREWARDEDVIDEO";
    case AdNetwork::NETTWOREWARDEDVIDEO: return "NETTWOREWARDEDVIDEO";
    }
    return std::to_string(int32_t(network));
}
