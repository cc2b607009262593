/*
 * Checks the simulated first ad network from load request to closing, for interstitials, rewarded
 * videos and banners. Settings fix the fill rate, answer delay, show time, result and random seed,
 * so outcomes are repeatable. A Journal subscribes to an ad's events and records them as text,
 * which lets tests compare their order. Loads are answered on game time, which a paused game
 * stops, while a full-screen ad runs on unscaled time.
 */
#include "platform/adsdk/BannerView.h"
#include "platform/adsdk/FirstNetworkSdk.h"
#include "platform/adsdk/InterstitialAd.h"
#include "platform/adsdk/RewardBasedVideoAd.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

#include "AdSdkScene.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

AdsSettings firstNetwork(float fill, float latency, ShowResult result = ShowResult::Finished, uint32_t seed = 1) {
    AdsSettings settings;
    // A fill of 1 makes loads succeed and 0 makes them fail. A full-screen ad counts down for
    // three seconds.
    settings.first = {.fillRate = fill, .latency = latency, .failure = "Request timed out", .showSeconds = 3.f,
                      .result = result, .seed = seed};
    return settings;
}

// Everything an interstitial tells the game, in order.
struct Journal {
    std::vector<std::string> lines;
    // The handlers capture this, so a journal must not be moved once it listens and must still
    // exist whenever an event fires.
    void listen(FirstNetworkAd& ad) {
        ad.onAdLoaded.subscribe([this] { lines.push_back("loaded"); });
        ad.onAdFailedToLoad.subscribe([this](const AdFailedToLoadEventArgs& a) { lines.push_back("failed " + a.message); });
        ad.onAdOpening.subscribe([this] { lines.push_back("opening"); });
        ad.onAdRewarded.subscribe([this](const Reward&) { lines.push_back("rewarded"); });
        ad.onAdClosed.subscribe([this] { lines.push_back("closed"); });
    }
};

class FirstNetwork : public AdSdkScene {
protected:
    explicit FirstNetwork(AdsSettings settings = firstNetwork(1.f, 2.f)) : AdSdkScene(std::move(settings)) {}
};

TEST_F(FirstNetwork, AnswersALoadWhenTheGameClockReachesItsLatency) {
    InterstitialAd ad("unit");
    Journal journal;
    journal.listen(ad.events());
    ad.loadAd(AdRequest{}.addExtra("color_bg", "9B30FF"));
    seconds(1.9f);
    EXPECT_TRUE(journal.lines.empty());
    Time::setTimeScale(0.f);  // a paused game holds the answer back
    // The load has waited 1.9 of its 2 s. If real time counted, this second would bring the
    // answer, but it comes only after 0.2 s more of game time.
    unscaledSeconds(1.f);
    EXPECT_TRUE(journal.lines.empty());
    Time::setTimeScale(1.f);
    seconds(0.2f);
    EXPECT_EQ(journal.lines, std::vector<std::string>{"loaded"});
    EXPECT_TRUE(ad.isLoaded());
    EXPECT_EQ(ad.state().lastRequest.extras.at("color_bg"), "9B30FF");
}

class EmptyFirstNetwork : public FirstNetwork {
protected:
    EmptyFirstNetwork() : FirstNetwork(firstNetwork(0.f, 0.5f)) {}
};

TEST_F(EmptyFirstNetwork, FailsEveryLoadWithItsMessage) {
    InterstitialAd ad("unit");
    Journal journal;
    journal.listen(ad.events());
    ad.loadAd({});
    // A second load while the first is pending is not merged with it: each one gets its own
    // failure.
    ad.loadAd({});
    seconds(1.f);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"failed Request timed out", "failed Request timed out"}));
    EXPECT_FALSE(ad.isLoaded());
}

// The fills of one seed come out the same in every run, and another seed draws others.
TEST(FirstNetworkFills, FollowTheSeed) {
    // Returns one character per answer, 1 for a fill and 0 for a failure. Each call builds its own
    // engine, so the random sequence starts afresh from the seed.
    auto draw = [](uint32_t seed) {
        Engine engine;
        engine.openEmptyScene();
        engine.system<AdSdk>().configure(firstNetwork(0.5f, 0.f, ShowResult::Finished, seed));
        std::string fills;
        // The ads must outlive the loop, since a destroyed ad hears no answer. Holding them by
        // pointer also keeps each in place while the vector grows.
        std::vector<std::unique_ptr<InterstitialAd>> ads;
        for (int i = 0; i < 40; ++i) {
            auto& ad = *ads.emplace_back(std::make_unique<InterstitialAd>("unit"));
            ad.events().onAdLoaded.subscribe([&fills] { fills += '1'; });
            ad.events().onAdFailedToLoad.subscribe([&fills](const AdFailedToLoadEventArgs&) { fills += '0'; });
            ad.loadAd({});
        }
        // With no latency a few frames are enough for all 40 answers.
        engine.runFrames(3);
        return fills;
    };
    EXPECT_EQ(draw(7), draw(7));
    EXPECT_NE(draw(7), draw(8));
    EXPECT_EQ(draw(7).size(), 40u);
}

TEST_F(FirstNetwork, ShowsAnInterstitialFullScreenOnUnscaledTimeAndReportsItsClose) {
    InterstitialAd ad("unit");
    Journal journal;
    journal.listen(ad.events());
    ad.loadAd({});
    seconds(2.1f);
    Time::setTimeScale(0.f);  // shown over a paused game
    ad.show();
    // Showing uses up the loaded ad at once, so another load is needed before the next show.
    EXPECT_FALSE(ad.isLoaded());
    engine.runFrames(2, frame);
    EXPECT_TRUE(fullScreenAdOpen());
    // Just over the three seconds of show time, spent while the time scale is still 0.
    unscaledSeconds(3.1f);
    EXPECT_FALSE(fullScreenAdOpen());
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"loaded", "opening", "closed"}));
}

TEST_F(FirstNetwork, AFullScreenAdWaitsForItsCloseControlWhenSomeoneCanPressIt) {
    // The ad now stays open after its countdown until its Close button is pressed.
    sdk().screen().setClosesOnItsOwn(false);
    InterstitialAd ad("unit");
    Journal journal;
    journal.listen(ad.events());
    ad.loadAd({});
    seconds(2.1f);
    ad.show();
    unscaledSeconds(2.f);
    EXPECT_EQ(GameObject::find("FullScreenAd/Close"), nullptr);  // still counting down
    // This makes 3.5 s in all, past the three-second countdown, so the Close button exists while
    // the ad is still open.
    unscaledSeconds(1.5f);
    GameObject* close = GameObject::find("FullScreenAd/Close");
    ASSERT_NE(close, nullptr);
    close->getComponent<Button>()->onClick.invoke();
    engine.runFrames(2, frame);
    EXPECT_FALSE(fullScreenAdOpen());
    EXPECT_EQ(journal.lines.back(), "closed");
}

struct RewardCase {
    ShowResult result;
    std::vector<std::string> heard;
};

// Takes its parameter base from the test library instead of AdSdkScene, so the test builds and
// configures an engine itself.
class FirstNetworkRewarded : public testing::TestWithParam<RewardCase> {};

TEST_P(FirstNetworkRewarded, PaysOnlyAVideoWatchedToItsEnd) {
    Engine engine;
    engine.openEmptyScene();
    engine.system<AdSdk>().configure(firstNetwork(1.f, 0.5f, GetParam().result));
    // Rewarded video goes through one shared instance, and the unit is named at load time instead
    // of on construction.
    auto& video = RewardBasedVideoAd::instance();
    Journal journal;
    journal.listen(video.events());
    video.loadAd({}, "rewarded-unit");
    engine.runGameSeconds(0.6f);
    video.show();
    // Long enough to cover the three-second video and its closing events.
    engine.runGameSeconds(4.f);
    EXPECT_EQ(journal.lines, GetParam().heard);
}

INSTANTIATE_TEST_SUITE_P(Results, FirstNetworkRewarded,
                         testing::Values(RewardCase{ShowResult::Finished, {"loaded", "opening", "rewarded", "closed"}},
                                         RewardCase{ShowResult::Skipped, {"loaded", "opening", "closed"}}),
                         [](const auto& param) { return param.param.result == ShowResult::Finished ? "Finished" : "Skipped"; });

TEST_F(FirstNetwork, DrawsABannerAtItsAnchorOnlyWhileItIsLoadedAndShown) {
    BannerView banner("banner-unit", AdSize::banner(), AdPosition::Top);
    banner.loadAd({});
    // Show is called before the load is answered. The request is remembered, and the banner
    // appears once the answer arrives after 2 s.
    banner.show();
    EXPECT_FALSE(banner.onScreen());  // appears as it loads
    seconds(2.1f);
    ASSERT_TRUE(banner.onScreen());
    const Rect rect = GameObject::find("FirstNetworkBanner/Picture")->getComponent<RectTransform>()->screenRect();
    // The picture is scaled to the screen, so the test checks the 320 by 50 proportion instead of
    // fixed sizes.
    EXPECT_FLOAT_EQ(rect.height, 50.f * rect.width / 320.f);
    banner.hide();
    engine.runFrames(1, frame);
    EXPECT_FALSE(banner.onScreen());
    EXPECT_EQ(GameObject::find("FirstNetworkBanner"), nullptr);
    banner.destroy();
    EXPECT_EQ(sdk().counts().live, 0);
    // The built count is a running total and stays at 1 after the banner is destroyed, while the
    // live count drops to 0.
    EXPECT_EQ(sdk().counts().bannersBuilt, 1);
}

TEST_F(FirstNetwork, ADestroyedAdHearsNothingMore) {
    auto ad = std::make_unique<InterstitialAd>("unit");
    Journal journal;
    journal.listen(ad->events());
    ad->loadAd({});
    seconds(1.f);
    // The ad goes one second into its two-second wait, so the answer falls due with nobody to hear
    // it.
    ad.reset();
    seconds(2.f);
    EXPECT_TRUE(journal.lines.empty());
    EXPECT_EQ(sdk().counts().live, 0);
}

} // namespace
