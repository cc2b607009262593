#pragma once

#include "ads/AdNetwork.h"
#include "ads/AdSequence.h"
#include "ads/NetOneAdapter.h"
#include "ads/RewardedResult.h"
#include "platform/adsdk/AdPosition.h"
#include "platform/adsdk/SecondNetworkAdView.h"
#include "platform/adsdk/SecondNetworkFullScreenAd.h"
#include "platform/core/Behaviour.h"
#include "platform/core/DateTime.h"
#include "platform/core/Ref.h"
#include "platform/core/Static.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class RewardBasedVideoAd;
enum class ShowResult;
}

// The one way the game shows advertising: numbered sequences that rotate through
// the networks with a fail-over, a release-date gate, banners, rewarded videos,
// and the rate-us and reward-wheel panels it carries as children 1 and 2.
// It persists across scene loads; a later copy destroys itself.
class AdManager : public engine::Behaviour {
public:
    // Release-date gate.
    int Day = 1, Month = 1, Year = 2020;
    engine::DateTime releaseDate{1, 1, 1};

    std::vector<AdSequence> adSequences;
    int currentSeqNum = 0;

    // First network.
    std::string aSNetOneBannerID, aSNetOneBannerID02, aSNetOneRectangleBannerID, aSNetOneInterstitialID,
        aSNetOneRewardedID;
    std::string netOneBannerID, netOneBannerID02, netOneInterstitialID;
    engine::AdPosition netOneBannerPosition = engine::AdPosition::Top;
    engine::AdPosition netOneBannerPosition02 = engine::AdPosition::Top;
    engine::AdPosition netOneBannerRectanglePosition = engine::AdPosition::BottomLeft;
    bool isShowingBanner = false, isShowingBanner02 = false, isShowingRectangle = false;
    bool initNetOneInterstitial = false;
    engine::RewardBasedVideoAd* rewardBasedVideo = nullptr;
    NetOneAdapter netOneAdapter;

    // Video network.
    std::string aSVideoAdsID, videoAdsID;

    // Second network.
    std::string NetTwoInterstitialID, NetTwoRewardedID, NetTwoBannerID;
    engine::SecondNetworkAdPosition currentAdViewPosition = engine::SecondNetworkAdPosition::Custom;
    int _NetTwoBannerSize = 0;
    std::unique_ptr<engine::SecondNetworkAdView> adView;
    std::unique_ptr<engine::SecondNetworkFullScreenAd> interstitialAd, rewardedVideoAd;
    bool isLoaded = false, didClose = false;
    bool isLoadedRewarded = false, didCloseRewarded = false;

    bool initialized = false;
    // Sources prepared at the first frame (through initAdNetwork), so that the first
    // request of a sequence finds them loaded.
    std::vector<AdNetwork> prepareAhead;

    static AdManager* Instance();

    bool ShowAdsForTimeCheck() const;
    void ShowSequence(int sequenceId);
    // A screen that offers a rewarded video: walks the sequence and hands the outcome
    // back to done (unless asker is gone by then).
    void ShowRewardedSequence(int sequenceId, engine::Behaviour& asker, std::function<void(RewardedResult)> done);

    void ShowBanner();
    void HideBanner();
    void ShowBanner02();
    void HideBanner02();
    void ShowNetOneBannerRectangle();
    void HideNetOneBannerRectangle();
    void ShowNetTwoBanner();
    void HideNetTwoBanner();
    void ChangePosition();
    void SetAdViewPosition(engine::SecondNetworkAdPosition adPosition);

    bool IsRewardedReady() const;
    void initAdNetwork(AdNetwork adNetwork);
    void rateUs();
    void rateUsButton();
    void showRewardWheel();
    void RewardedAdReward();

    bool showAdNetwork(AdNetwork currNetwork);
    bool ShowNetOneInterstitial();
    bool ShowVideoAds();
    bool ShowNetOneRewardedVideo();
    bool ShowVideoRewardedVideo(const std::string& zone);
    bool ShowNetTwoInterstitial();
    bool ShowNetTwoRewardedVideo();
    void ShowFailover(AdNetwork current, AdNetwork failOver);
    void ShowDefaultFailover(AdNetwork current);

    void initialize();
    void initializeNetOneInterstitial();
    void initializeVideoAds();
    void RequestRewardBasedVideo();
    void LoadNetTwoInterstitial();
    void LoadNetTwoRewardedVideo();
    void NetTwoinitlization();

    void AdCallbackhandler(engine::ShowResult result);
    void HandleRewardBasedVideoRewarded();
    void HandleRewardBasedVideoClosed();

    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    static engine::Static<engine::Ref<AdManager>> _instance;

    void persist();
    void setChildActive(size_t index);
    void subscribeNetTwoInterstitial();
    void subscribeNetTwoRewardedVideo();
    void answerAsker(RewardedResult result);

    // Second-network ads on screen, kept until their close while a new one loads.
    std::unique_ptr<engine::SecondNetworkFullScreenAd> shownInterstitial_, shownRewardedVideo_;
    // The screen waiting for the rewarded video it asked for.
    engine::Ref<engine::Behaviour> asker_;
    std::function<void(RewardedResult)> askerDone_;
    bool rewardedHandedOver_ = false;
};
