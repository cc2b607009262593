#include "platform/adsdk/FirstNetworkSdk.h"
#include "platform/adsdk/InterstitialAd.h"
#include "platform/adsdk/MainThreadDispatcher.h"

#include "AdSdkScene.h"

#include <memory>
#include <thread>
#include <vector>

using namespace engine;

namespace {

TEST(MainThreadDispatcher, SkipsCallsWhoseTargetWentEvenWhenAnEarlierCallDroppedIt) {
    MainThreadDispatcher dispatcher;
    auto first = std::make_shared<int>(1);
    auto second = std::make_shared<int>(2);
    std::vector<int> ran;
    dispatcher.post<int>(first, [&](int& value) {
        ran.push_back(value);
        second.reset();  // the next call's target goes while the queue runs
    });
    dispatcher.post<int>(second, [&](int& value) { ran.push_back(value); });
    dispatcher.post<int>(first, [&](int& value) {
        ran.push_back(value * 10);
        dispatcher.push([&] { ran.push_back(-1); });  // waits for the next drain
    });
    EXPECT_EQ(dispatcher.drain(), 3u);
    EXPECT_EQ(ran, (std::vector<int>{1, 10}));
    EXPECT_EQ(dispatcher.drain(), 1u);
    EXPECT_EQ(ran.back(), -1);
}

class SdkThread : public AdSdkScene {
protected:
    SdkThread() : AdSdkScene(settings()) { sdk().setLockstep(false); }
    static AdsSettings settings() {
        AdsSettings s;
        s.first.latency = 0.f;
        return s;
    }
};

// The SDK thread answers 100,000 loads while the frames keep coming; each answer
// reaches its handler once, on the main thread, in the order the loads were asked.
TEST_F(SdkThread, HandsEveryEventToTheMainThreadOnceAndInOrder) {
    constexpr int count = 100000;
    const auto mainThread = std::this_thread::get_id();
    std::vector<std::unique_ptr<InterstitialAd>> ads;
    std::vector<int> handled;
    bool everyOnMain = true;
    ads.reserve(count);
    handled.reserve(count);
    for (int i = 0; i < count; ++i) {
        auto& ad = *ads.emplace_back(std::make_unique<InterstitialAd>("unit-" + std::to_string(i)));
        ad.events().onAdLoaded.subscribe([&, i] {
            handled.push_back(i);
            everyOnMain = everyOnMain && std::this_thread::get_id() == mainThread;
        });
        ad.loadAd({});
    }
    EXPECT_NE(sdk().first().threadId(), mainThread);
    int frames = 0;
    while (handled.size() < size_t(count) && frames < 10000000) {
        engine.tick(frame);
        ++frames;
    }
    sdk().first().settle();
    engine.runFrames(2, frame);  // nothing more may come
    ASSERT_EQ(handled.size(), size_t(count));
    for (int i = 0; i < count; ++i) ASSERT_EQ(handled[size_t(i)], i);
    EXPECT_TRUE(everyOnMain);
}

} // namespace
