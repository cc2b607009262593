/*
 * Checks that the video network readies a placement after its latency, reports the configured
 * result of a show and then loads the placement again. The parameterized test follows one full
 * cycle for each result, and a separate test covers a network with no fill.
 */
#include "platform/adsdk/VideoNetworkSdk.h"

#include "AdSdkScene.h"

#include <optional>

using namespace engine;

namespace {

AdsSettings videoNetwork(float fill, ShowResult result) {
    AdsSettings settings;
    settings.video = {.fillRate = fill, .latency = 1.f, .failure = "", .showSeconds = 2.f, .result = result};
    return settings;
}

struct VideoCase {
    ShowResult configured;
    ShowResult reported;
    bool showsFullScreen;
};

class VideoNetwork : public testing::TestWithParam<VideoCase> {};

TEST_P(VideoNetwork, ShowsAReadyPlacementAndReportsItsResult) {
    Engine engine;
    engine.openEmptyScene();
    engine.system<AdSdk>().configure(videoNetwork(1.f, GetParam().configured));
    auto& video = engine.system<AdSdk>().video();
    // Nothing is ready before initialize, which also starts the first load; no load call is made
    // here.
    EXPECT_FALSE(video.isReady());
    video.initialize("game-id");
    engine.runGameSeconds(0.9f);
    EXPECT_FALSE(video.isReady(VideoNetworkSdk::rewardedPlacement));
    engine.runGameSeconds(0.2f);
    ASSERT_TRUE(video.isReady(VideoNetworkSdk::rewardedPlacement));
    EXPECT_TRUE(video.isReady());
    // Stays empty until the handler runs, so the comparison below also fails if no result is ever
    // reported. The handler holds a reference to it, so it must outlive the show.
    std::optional<ShowResult> result;
    video.show(VideoNetworkSdk::rewardedPlacement, {[&result](ShowResult r) { result = r; }});
    engine.runFrames(1);
    // A failed show reports its result without ever putting up the full-screen object.
    EXPECT_EQ(GameObject::find("FullScreenAd") != nullptr, GetParam().showsFullScreen);
    EXPECT_FALSE(video.isReady(VideoNetworkSdk::rewardedPlacement));
    engine.runGameSeconds(2.2f);
    EXPECT_EQ(result, GetParam().reported);
    // The reload takes the 1 s latency again, so 1.1 s more is enough.
    engine.runGameSeconds(1.1f);
    EXPECT_TRUE(video.isReady(VideoNetworkSdk::rewardedPlacement));  // loaded again after the show
}

// The last flag is false only for Failed, the one result with nothing to watch.
INSTANTIATE_TEST_SUITE_P(Results, VideoNetwork,
                         testing::Values(VideoCase{ShowResult::Finished, ShowResult::Finished, true},
                                         VideoCase{ShowResult::Skipped, ShowResult::Skipped, true},
                                         VideoCase{ShowResult::Failed, ShowResult::Failed, false}),
                         [](const auto& param) { return std::to_string(param.index); });

TEST(VideoNetworkEmpty, NeverBecomesReadyAndKeepsTheConsentRecord) {
    Engine engine;
    engine.openEmptyScene();
    engine.system<AdSdk>().configure(videoNetwork(0.f, ShowResult::Finished));
    auto& video = engine.system<AdSdk>().video();
    // Set before initialize and read back after it, so the record must survive both the start and
    // the failed loads.
    video.setMetaData("gdpr", "consent", "false");
    video.initialize("game-id");
    engine.runGameSeconds(5.f);
    EXPECT_FALSE(video.isReady());
    EXPECT_EQ(video.metaData("gdpr", "consent"), "false");
}

} // namespace
