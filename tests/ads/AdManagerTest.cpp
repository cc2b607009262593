/*
 * Exercises AdManager against simulated ad networks: rotations with fail-over, reloads, banners,
 * the release-date gate, reward flags and rewarded-video callbacks. AdScene builds the manager and
 * sets how the networks answer, and the two main fixtures differ only in whether loads succeed.
 * Tests step game time past the 0.5 s load and 1 s show, then judge the outcome from the log, the
 * SDK's counters and the manager's own fields. Requests made before a load has had time to finish
 * find nothing to show.
 */
#include "AdScene.h"

#include "ads/AdsCalling.h"
#include "platform/core/DateTime.h"

using namespace engine;
using N = AdNetwork;

namespace {

// The argument of empty() is the fill rate, so here the networks do deliver: a load succeeds after
// 0.5 s and an ad stays up for 1 s.
class Orchestrator : public AdScene {
protected:
    Orchestrator() : AdScene(empty(1.f)) {}
};

// Skip-first holds the first request back and leaves the rotation where it was.
TEST_F(Orchestrator, SkipFirstShowsNothingAtTheFirstRequestThenWalksTheRotation) {
    // A sequence lists its rotation, the fail-over network and the skip-first switch. count is the
    // index of the next turn: it stays 0 on the skipped request, goes to 1 after the video and
    // wraps to 0 after the interstitial.
    ads->adSequences = {{{N::VIDEOADS, N::NETTWOINTERSTITIAL}, N::EMPTY, true}};
    seconds(3.f);  // every network has filled
    ads->ShowSequence(0);
    EXPECT_EQ(ads->adSequences[0].count, 0);
    EXPECT_TRUE(shown().empty());
    ads->initAdNetwork(N::VIDEOADS);
    seconds(1.f);
    ads->ShowSequence(0);
    EXPECT_EQ(ads->adSequences[0].count, 1);
    // Lets the 1 s video end before the next turn.
    seconds(1.5f);
    ads->ShowSequence(0);
    EXPECT_EQ(ads->adSequences[0].count, 0);
    seconds(0.1f);
    EXPECT_EQ(shown(), (std::vector<std::string>{"video network video", "second network interstitial net2-interstitial"}));
    const auto& lines = Log::lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "VIDEOADS"), lines.end());
}

// With a fill rate of 0 a load ends in failure after 0.5 s.
class EmptyNetworks : public AdScene {
protected:
    EmptyNetworks() : AdScene(empty(0.f)) {}
};

// With nothing ready the fail-over is tried once; the rotation advances all the same.
TEST_F(EmptyNetworks, AFailedTurnTriesTheFailOverOnceAndStillAdvances) {
    ads->adSequences = {{{N::NETONEINTERSTITIAL, N::VIDEOADS}, N::NETTWOINTERSTITIAL, false},
                        {{N::NETTWOINTERSTITIAL}, N::NETTWOINTERSTITIAL, false}};
    seconds(3.f);
    ads->ShowSequence(0);
    EXPECT_EQ(ads->adSequences[0].count, 1);
    EXPECT_EQ(logged("Interstitial is not ready yet."), 1);
    // Marks the end of the log so that the next count sees only lines written by the second turn.
    const size_t mark = Log::lines().size();
    ads->ShowSequence(0);
    EXPECT_EQ(ads->adSequences[0].count, 0);
    EXPECT_EQ(logged("VIDEOADS", mark), 1);
    // A fail-over equal to the turn's network is one attempt: one new load, not two.
    const int built = AdSdk::current().counts().built;
    ads->ShowSequence(1);
    EXPECT_EQ(AdSdk::current().counts().built, built + 1);
    EXPECT_TRUE(shown().empty());
    // Past the last sequence nothing changes.
    ads->ShowSequence(2);
    // Two sequences make 1 the last valid index, and the request for 2 leaves it in place.
    EXPECT_EQ(ads->currentSeqNum, 1);
}

TEST_F(Orchestrator, UnassignedNetworksCountAsShownAndNeedNoFailOver) {
    // Numbers cast to the enum stand for slots without a network. The second network has an ad
    // ready after 3 s, so an empty screen list proves that the fail-over was not tried.
    ads->adSequences = {{{AdNetwork(1), AdNetwork(6)}, N::NETTWOINTERSTITIAL, false}};
    seconds(3.f);
    ads->ShowSequence(0);
    ads->ShowSequence(0);
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(logged("6"), 1);
}

TEST_F(EmptyNetworks, TheTwentyFirstInterstitialFailureStopsInterstitialsForTheRun) {
    seconds(3.f);
    EXPECT_FALSE(ads->ShowNetOneInterstitial());  // the first request
    // A failed load is followed by another, 0.5 s each, so 21 failures take about 10.5 s. The 13.5
    // s given here would fit more, and the counter staying at 21 shows that the retries have
    // stopped.
    seconds(25 * 0.5f + 1.f);
    EXPECT_EQ(ads->netOneAdapter.interstitialFailedCounter, 21);
    EXPECT_TRUE(ads->netOneAdapter.interstitialStopped);
    EXPECT_EQ(logged("HandleInterstitialFailedToLoad event received with message: No fill"), 21);
    const size_t mark = Log::lines().size();
    EXPECT_FALSE(ads->ShowNetOneInterstitial());
    EXPECT_EQ(logged("Interstitial already showed", mark), 1);
    // Every replaced interstitial was disposed before the next was built.
    const AdCounts& counts = AdSdk::current().counts();
    EXPECT_EQ(counts.live, 4);  // the last interstitial, the second network's two ads and its banner
}

TEST_F(Orchestrator, TheSecondNetworksInterstitialReloadsFiveSecondsAfterAShow) {
    seconds(3.f);
    ASSERT_TRUE(ads->isLoaded);
    EXPECT_TRUE(ads->ShowNetTwoInterstitial());
    seconds(1.f);
    EXPECT_FALSE(ads->ShowNetTwoInterstitial());  // starts a load of its own
    // Long enough for the 0.5 s load begun by the refused request. Only 2 s have passed since the
    // show, so the ad that is ready now comes from that request and not from a five-second wait.
    seconds(1.f);
    EXPECT_TRUE(ads->isLoaded);
    EXPECT_EQ(logged("Interstitial ad did close."), 1);
}

TEST_F(Orchestrator, TheSecondNetworksRewardedVideoIsNotReloadedAfterItsShow) {
    seconds(3.f);
    EXPECT_TRUE(ads->ShowNetTwoRewardedVideo());
    // Covers the 1 s show, a wait of five seconds and a 0.5 s load, so a reload on the
    // interstitial's pattern would be ready by now.
    seconds(8.f);
    EXPECT_FALSE(ads->ShowNetTwoRewardedVideo());
    EXPECT_EQ(logged("Rewarded video ad validated by server"), 1);
}

TEST_F(Orchestrator, BannersAreBuiltOnceWhileShownAndAfreshAfterAHide) {
    const AdCounts& counts = AdSdk::current().counts();
    seconds(0.1f);
    // counts is a reference to the running totals, so the value before the calls has to be copied
    // out.
    const int before = counts.bannersBuilt;
    ads->HideBanner();  // no banner yet: nothing changes
    EXPECT_FALSE(ads->isShowingBanner);
    ads->ShowBanner();
    ads->ShowBanner();
    EXPECT_EQ(counts.bannersBuilt, before + 1);
    ads->HideBanner();
    ads->ShowBanner();
    EXPECT_EQ(counts.bannersBuilt, before + 2);
    ads->ShowNetTwoBanner();
    ads->ShowNetTwoBanner();
    // The second network differs from the first: it builds a banner on both calls, which takes the
    // total from 2 to 4, and disposes the one it replaces.
    EXPECT_EQ(counts.bannersBuilt, before + 4);
    EXPECT_EQ(counts.live, 2);  // one banner of each network: every replaced one was disposed
    seconds(1.f);
    EXPECT_NE(GameObject::find("FirstNetworkBanner"), nullptr);
    const auto& request = ads->netOneAdapter.bannerView->state().lastRequest.extras;
    EXPECT_EQ(request.size(), 1u);
    EXPECT_EQ(request.at("color_bg"), "9B30FF");
    ads->HideNetTwoBanner();
    ads->HideNetTwoBanner();
    EXPECT_EQ(logged("AdViewTest was destroyed!"), 2);
}

TEST_F(Orchestrator, TheGateOpensAtMidnightOfTheReleaseDay) {
    ads->Year = 2026;
    ads->Month = 5;
    ads->Day = 10;
    seconds(0.1f);
    // The last second of the day before is still closed and 00:00:00 of the day itself is open, so
    // the comparison includes the release moment.
    DateTime::setFakeNow(DateTime::fromDate(2026, 5, 9, 23, 59, 59));
    EXPECT_FALSE(ads->ShowAdsForTimeCheck());
    DateTime::setFakeNow(DateTime::fromDate(2026, 5, 10));
    EXPECT_TRUE(ads->ShowAdsForTimeCheck());
    // The faked time is shared by the whole process, so it must be cleared or later tests would
    // run in 2026. The checks above use EXPECT, which lets this line run even when they fail.
    DateTime::setFakeNow(std::nullopt);
}

TEST_F(Orchestrator, RewardFlagsAreSettledInOrderAndPayNothingThemselves) {
    PlayerPrefs::setInt("Coins", 1);
    Time::setTimeScale(0.f);
    ads->RewardedAdReward();
    // The fallback of -1 tells a flag that was reset to 0 from one that is missing.
    EXPECT_EQ(PlayerPrefs::getInt("Coins", -1), 0);
    EXPECT_EQ(Time::timeScale(), 1.f);
    EXPECT_EQ(logged("Code in  Grenades"), 0);
    // The key is spelled this way in the stored preferences; another spelling would leave the flag
    // unseen.
    PlayerPrefs::setInt("Gernades", 1);
    ads->RewardedAdReward();
    EXPECT_EQ(logged("Code in  Grenades"), 1);
    EXPECT_EQ(PlayerPrefs::getInt("Gernades", -1), 0);
}

TEST_F(Orchestrator, TheRateUsPanelOpensUntilThePlayerHasRated) {
    seconds(0.1f);
    // Child indices follow the order in which AdScene creates them: 1 is the rate panel, 2 the
    // reward wheel.
    GameObject& rate = root->transform().getChild(1).gameObject();
    PlayerPrefs::setInt("rate", 1);
    // A stored "rate" of 1 keeps rateUs() from opening the panel, while rateUsButton() opens it
    // regardless.
    ads->rateUs();
    EXPECT_FALSE(rate.activeSelf());
    ads->rateUsButton();
    EXPECT_TRUE(rate.activeSelf());
    ads->showRewardWheel();
    EXPECT_TRUE(root->transform().getChild(2).gameObject().activeSelf());
}

TEST_F(Orchestrator, ACopyThatComesLaterRemovesItselfAndTheFirstStays) {
    seconds(0.1f);
    // Held as a Ref because the object is destroyed during the next frames; a Ref then tests
    // false, where a plain pointer would dangle.
    Ref<AdManager> copy = GameObject::create("AdManager copy").addComponent<AdManager>();
    seconds(0.1f);
    EXPECT_EQ(GameObject::find("AdManager copy"), nullptr);
    EXPECT_EQ(AdManager::Instance(), ads);
    EXPECT_FALSE(copy) << "the copy is gone, not just hidden";
}

// The asking screen hears how its video ended.
struct RewardCase {
    ShowResult videoResult;
    RewardedResult heard;
};

class RewardedVideos : public AdScene, public testing::WithParamInterface<RewardCase> {
protected:
    RewardedVideos() : AdScene(settings()) {}
    // Static because it runs while the base class is being constructed, before this fixture's own
    // part exists. GetParam() is static too, so it can be used here.
    static AdsSettings settings() {
        AdsSettings s;
        s.video.result = GetParam().videoResult;
        // Keeps the first network empty, so the turn falls over to the video network, whose result
        // is the one under test.
        s.first.fillRate = 0.f;
        return s;
    }
};

TEST_P(RewardedVideos, HandTheirEndBackToTheScreenThatAsked) {
    ads->adSequences = {{{N::NETONEREWARDEDVIDEO}, N::VIDEOADSREWARDEDVIDEO, false}};
    ads->initAdNetwork(N::VIDEOADS);
    seconds(1.f);
    auto& asker = GameObject::create("Screen").addComponent<AdsCalling>();
    std::vector<RewardedResult> heard;
    ads->ShowRewardedSequence(0, asker, [&heard](RewardedResult r) { heard.push_back(r); });
    // The callback must wait for the video to end. Collecting results in a vector also exposes a
    // second call.
    EXPECT_TRUE(heard.empty());
    seconds(6.f);
    EXPECT_EQ(heard, std::vector<RewardedResult>{GetParam().heard});
}

INSTANTIATE_TEST_SUITE_P(Results, RewardedVideos,
                         testing::Values(RewardCase{ShowResult::Finished, RewardedResult::Finished},
                                         RewardCase{ShowResult::Skipped, RewardedResult::Skipped}),
                         [](const auto& param) { return std::to_string(param.index); });

TEST_F(EmptyNetworks, ARewardedVideoWithNothingReadyIsReportedAtOnce) {
    ads->adSequences = {{{N::NETONEREWARDEDVIDEO}, N::VIDEOADSREWARDEDVIDEO, false}};
    seconds(1.f);
    std::vector<RewardedResult> heard;
    ads->ShowRewardedSequence(0, *ads, [&heard](RewardedResult r) { heard.push_back(r); });
    // NotShown arrives inside the call itself, before any time passes. The 3 s that follow make
    // sure that no second report comes later.
    EXPECT_EQ(heard, std::vector<RewardedResult>{RewardedResult::NotShown});
    seconds(3.f);
    EXPECT_EQ(heard.size(), 1u);
}

} // namespace
