#include "content/AdSettings.h"

#include "ads/AdManager.h"
#include "ads/GameAds.h"
#include "content/art/Pictures.h"

#include <array>
#include <string>

using engine::AdPosition;
using engine::Color;
using engine::SecondNetworkAdPosition;
using N = AdNetwork;

namespace content::AdSettings {

namespace {

// Ads start on the game's release day.
constexpr int releaseYear = 2026, releaseMonth = 3, releaseDay = 1;

struct HouseAd {
    const char* name;
    const char* storeAddress;
    Color hue;
};
constexpr std::array<HouseAd, 3> houseAds{{
    {"HouseAdRally", "https://flightgame.example.org/store/rally-racer", {0.9f, 0.45f, 0.2f, 1.f}},
    {"HouseAdHeli", "https://flightgame.example.org/store/heli-rescue", {0.25f, 0.7f, 0.45f, 1.f}},
    {"HouseAdSub", "https://flightgame.example.org/store/deep-dive", {0.2f, 0.45f, 0.9f, 1.f}},
}};

engine::SpritePtr picture(const HouseAd& ad, int width, int height) {
    return Pictures::adPicture(width, height, ad.hue, ad.name);
}

} // namespace

void configure(AdManager& ads) {
    ads.Year = releaseYear;
    ads.Month = releaseMonth;
    ads.Day = releaseDay;

    ads.aSNetOneBannerID = "net1/banner/menu-top";
    ads.aSNetOneBannerID02 = "net1/banner/level-bottom";
    ads.aSNetOneRectangleBannerID = "net1/rectangle/loading";
    ads.aSNetOneInterstitialID = "net1/interstitial/breaks";
    ads.aSNetOneRewardedID = "net1/rewarded/double-claim";
    ads.netOneBannerPosition = AdPosition::Top;
    ads.netOneBannerPosition02 = AdPosition::Bottom;
    ads.netOneBannerRectanglePosition = AdPosition::BottomLeft;

    ads.aSVideoAdsID = "video-net-game-4711";

    ads.NetTwoInterstitialID = "net2-interstitial-breaks";
    ads.NetTwoRewardedID = "net2-rewarded-offers";
    ads.NetTwoBannerID = "net2-banner-bottom";
    ads.currentAdViewPosition = SecondNetworkAdPosition::Bottom;
    ads._NetTwoBannerSize = 0;  // 50 high, inside the bottom strip

    // The breaks' first choices are loaded from the start.
    ads.prepareAhead = {N::NETONEINTERSTITIAL, N::VIDEOADS};
    // 0 play, 1 pause, 2 level end: interstitials only, since closing a rewarded video
    // sets the time scale to 1 and would run the level on behind its pause menu.
    // 3 to 5: rewarded videos for the screens that offer one.
    ads.adSequences = {
        {{N::NETONEINTERSTITIAL, N::VIDEOADS}, N::NETTWOINTERSTITIAL, true},
        {{N::NETTWOINTERSTITIAL, N::NETONEINTERSTITIAL}, N::VIDEOADS, true},
        {{N::NETONEINTERSTITIAL, N::NETTWOINTERSTITIAL, N::VIDEOADS}, N::VIDEOADS, false},
        {{N::NETONEREWARDEDVIDEO, N::VIDEOADSREWARDEDVIDEO}, N::VIDEOADSREWARDEDVIDEO, false},
        {{N::VIDEOADSREWARDEDVIDEO}, N::NETONEREWARDEDVIDEO, false},
        {{N::NETTWOREWARDEDVIDEO}, N::NETONEREWARDEDVIDEO, false},
    };
}

void configure(GameAds& house) {
    for (const HouseAd& ad : houseAds) {
        house.AllAdsTextures.push_back(picture(ad, 256, 128));
        house.AllGamesURL.emplace_back(ad.storeAddress);
    }
}

HouseAdOffer featuredHouseAd() {
    const HouseAd& ad = houseAds.front();
    return {picture(ad, 512, 256), ad.storeAddress};
}

} // namespace content::AdSettings
