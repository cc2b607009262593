/*
 * Drives the second ad network's full-screen ads and banner through game time and checks which
 * events they raise and in what order. A test configures a fill rate, gives the consent answer,
 * registers the ad with a GameObject, loads it and steps the engine past the latency. A Journal
 * turns the ad's events into one ordered list of strings, so a missing, extra or misplaced event
 * fails a single comparison. The fixture tests share an engine and an owner object set up by the
 * fixture, while the parameterized show test builds its own engine from its parameter.
 */
#include "platform/adsdk/SecondNetworkAdView.h"
#include "platform/adsdk/SecondNetworkFullScreenAd.h"
#include "platform/adsdk/SecondNetworkSdk.h"
#include "platform/render/Screen.h"
#include "platform/ui/RectTransform.h"

#include "AdSdkScene.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

// The waits in the tests are measured against these times: 1.1 s gets past the 1 s latency, and
// 2.5 s gets past the 2 s show. A fill of 1 makes loads succeed and 0 makes them fail with the
// message set here.
AdsSettings secondNetwork(float fill, ShowResult result = ShowResult::Finished) {
    AdsSettings settings;
    settings.second = {.fillRate = fill, .latency = 1.f, .failure = "No ad to show", .showSeconds = 2.f, .result = result};
    return settings;
}

// The handlers capture this, so a journal must not be copied or moved after listen, and must
// outlive any event the ad can still raise.
struct Journal {
    std::vector<std::string> lines;
    void listen(SecondNetworkAd& ad) {
        ad.onLoaded.subscribe([this] { lines.push_back("loaded"); });
        ad.onFailed.subscribe([this](const std::string& e) { lines.push_back("failed " + e); });
        ad.onImpression.subscribe([this] { lines.push_back("impression"); });
        ad.onRewardValidated.subscribe([this] { lines.push_back("validated"); });
        ad.onRewardNotValidated.subscribe([this] { lines.push_back("not validated"); });
        ad.onClosed.subscribe([this] { lines.push_back("closed"); });
        ad.onActivityDestroyed.subscribe([this] { lines.push_back("activity destroyed"); });
    }
};

class SecondNetwork : public AdSdkScene {
protected:
    explicit SecondNetwork(AdsSettings settings = secondNetwork(1.f)) : AdSdkScene(std::move(settings)) {
        owner = &GameObject::create("AdManager");
    }
    GameObject* owner;
};

TEST_F(SecondNetwork, ServesNothingUntilTheConsentQuestionHasAnAnswer) {
    SecondNetworkFullScreenAd ad("interstitial", SecondNetworkFullScreenAd::Kind::Interstitial);
    Journal journal;
    journal.listen(ad.events());
    ad.registerWith(*owner);
    ad.load();
    seconds(5.f);
    // Five seconds is far beyond the latency, so the silence comes from the open consent question
    // and not from a load still under way.
    EXPECT_TRUE(journal.lines.empty());
    // A refusal is an answer too: false releases the waiting load, and no second load call is
    // needed.
    sdk().second().setConsent(false);
    seconds(0.9f);
    EXPECT_TRUE(journal.lines.empty());  // the latency runs from the answer
    seconds(0.2f);
    EXPECT_EQ(journal.lines, std::vector<std::string>{"loaded"});
}

TEST_F(SecondNetwork, DeliversThroughTheObjectItIsRegisteredWithAndNotAfterItGoes) {
    sdk().second().setConsent(true);
    SecondNetworkFullScreenAd ad("interstitial", SecondNetworkFullScreenAd::Kind::Interstitial);
    Journal journal;
    journal.listen(ad.events());
    ad.registerWith(*owner);
    ad.load();
    // Consent is already given, so this load would answer at 1 s; the owner goes while it is still
    // pending.
    destroy(*owner);
    seconds(2.f);
    EXPECT_TRUE(journal.lines.empty());
}

struct ShowCase {
    SecondNetworkFullScreenAd::Kind kind;
    ShowResult result;
    std::vector<std::string> heard;
};

class SecondNetworkShows : public testing::TestWithParam<ShowCase> {};

TEST_P(SecondNetworkShows, ReportTheImpressionThenTheCloseAndTheRewardCheck) {
    Engine engine;
    engine.openEmptyScene();
    engine.system<AdSdk>().configure(secondNetwork(1.f, GetParam().result));
    engine.system<AdSdk>().second().setConsent(true);
    SecondNetworkFullScreenAd ad("placement", GetParam().kind);
    Journal journal;
    journal.listen(ad.events());
    ad.registerWith(GameObject::create("AdManager"));
    ad.load();
    engine.runGameSeconds(1.1f);
    ad.show();
    // Showing uses up the loaded ad at once, before any frame has run.
    EXPECT_FALSE(ad.isLoaded());
    engine.runGameSeconds(2.5f);
    EXPECT_EQ(journal.lines, GetParam().heard);
}

using Kind = SecondNetworkFullScreenAd::Kind;
// Only the rewarded kind has a reward check, and it comes before the close: a finished show is
// validated, a skipped one is not.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SecondNetworkShows,
    testing::Values(ShowCase{Kind::Interstitial, ShowResult::Finished, {"loaded", "impression", "closed", "activity destroyed"}},
                    ShowCase{Kind::RewardedVideo, ShowResult::Finished,
                             {"loaded", "impression", "validated", "closed", "activity destroyed"}},
                    ShowCase{Kind::RewardedVideo, ShowResult::Skipped,
                             {"loaded", "impression", "not validated", "closed", "activity destroyed"}}),
    [](const auto& param) { return std::to_string(param.index); });

TEST_F(SecondNetwork, PlacesItsBannerAtAPointFromTheTopLeftOrAtAnEdge) {
    sdk().second().setConsent(true);
    SecondNetworkAdView view("banner", SecondNetworkBannerSize::Banner50);
    Journal journal;
    journal.listen(view.events());
    view.registerWith(*owner);
    // Placed before it is loaded, the banner appears once the load completes.
    view.showAt(0.f, 100.f);
    view.load();
    seconds(1.1f);
    ASSERT_TRUE(view.onScreen());
    // Looks the picture up again on each call, so it reads the current layout after a move. It
    // does not check for null, hence the ASSERT on onScreen first.
    auto rect = [] { return GameObject::find("SecondNetworkBanner/Picture")->getComponent<RectTransform>()->screenRect(); };
    // Offsets are in units of a 720-high screen: on a 1080-high one, 100 becomes 150 pixels.
    // Screen y grows upward, so the banner's top edge is y plus height.
    const float scale = float(Screen::height()) / 720.f;
    EXPECT_NEAR(rect().x, 0.f, 0.01f);
    EXPECT_NEAR(rect().y + rect().height, float(Screen::height()) - 100.f * scale, 0.01f);
    view.showAt(SecondNetworkAdPosition::Bottom);
    engine.runFrames(1, frame);
    EXPECT_NEAR(rect().y, 0.f, 0.01f);
    // One load but two impressions: the banner was placed twice, first at a point and then at the
    // edge.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"loaded", "impression", "impression"}));
    view.dispose();
    engine.runFrames(1, frame);
    EXPECT_EQ(GameObject::find("SecondNetworkBanner"), nullptr);
}

class EmptySecondNetwork : public SecondNetwork {
protected:
    EmptySecondNetwork() : SecondNetwork(secondNetwork(0.f)) {}
};

TEST_F(EmptySecondNetwork, ReportsItsFailureMessage) {
    sdk().second().setConsent(true);
    SecondNetworkAdView view("banner", SecondNetworkBannerSize::Banner90);
    Journal journal;
    journal.listen(view.events());
    view.registerWith(*owner);
    view.load();
    seconds(1.1f);
    EXPECT_EQ(journal.lines, std::vector<std::string>{"failed No ad to show"});
}

} // namespace
