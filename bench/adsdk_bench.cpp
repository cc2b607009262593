#include "platform/adsdk/AdSdk.h"
#include "platform/adsdk/BannerView.h"
#include "platform/adsdk/MainThreadDispatcher.h"
#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using namespace engine;

constexpr int eventsPerRound = 100000;

// Events handed from a producer thread to this one through the dispatcher, each
// checking its target before it runs, as the first network's events do.
void BM_DispatcherHandOver(benchmark::State& state) {
    MainThreadDispatcher dispatcher;
    auto target = std::make_shared<int>(0);
    for (auto _ : state) {
        int handled = 0;
        std::thread producer([&] {
            for (int i = 0; i < eventsPerRound; ++i) dispatcher.post<int>(target, [&handled](int&) { ++handled; });
        });
        while (handled < eventsPerRound) dispatcher.drain();
        producer.join();
    }
    state.SetItemsProcessed(state.iterations() * eventsPerRound);
}
BENCHMARK(BM_DispatcherHandOver)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor: a bare mutex and vector of numbers, swapped out by the consumer.
void BM_BareQueueHandOver(benchmark::State& state) {
    std::mutex mutex;
    std::vector<int> queue, taken;
    for (auto _ : state) {
        int handled = 0;
        std::thread producer([&] {
            for (int i = 0; i < eventsPerRound; ++i) {
                const std::lock_guard lock(mutex);
                queue.push_back(i);
            }
        });
        while (handled < eventsPerRound) {
            {
                const std::lock_guard lock(mutex);
                taken.swap(queue);
            }
            for (int value : taken) handled += value >= 0 ? 1 : 0;
            taken.clear();
        }
        producer.join();
    }
    state.SetItemsProcessed(state.iterations() * eventsPerRound);
}
BENCHMARK(BM_BareQueueHandOver)->Unit(benchmark::kMillisecond)->UseRealTime();

// A menu screen's worth of graphics, then frames with no ads, with a shown banner as
// the window runs it, and with the banner in the headless runner's lockstep with the
// SDK thread: the engine's tick plus the draw list a renderer reads.
void BM_MenuFrame(benchmark::State& state) {
    Engine engine;
    engine.openEmptyScene();
    auto& canvasObject = GameObject::create("Canvas");
    canvasObject.addComponent<RectTransform>();
    canvasObject.addComponent<Canvas>();
    for (int i = 0; i < 40; ++i) {
        auto& button = GameObject::create("Button", &canvasObject.transform());
        button.addComponent<RectTransform>().setRect({0.5f, 0.5f}, {float(i * 20 - 400), 0.f}, {18.f, 40.f});
        button.addComponent<Image>();
    }
    std::unique_ptr<BannerView> banner;
    engine.system<AdSdk>().setLockstep(state.range(0) == 2);
    if (state.range(0) > 0) {
        banner = std::make_unique<BannerView>("banner", AdSize::banner(), AdPosition::Top);
        banner->loadAd({});
        banner->show();
        engine.runGameSeconds(1.f);
    }
    EventSystem& events = engine.system<EventSystem>();
    for (auto _ : state) {
        engine.tick(1.f / 60.f);
        benchmark::DoNotOptimize(events.drawList());
    }
    const char* labels[] = {"no ads", "banner open", "banner open, lockstep"};
    state.SetLabel(labels[state.range(0)]);
}
BENCHMARK(BM_MenuFrame)->Arg(0)->Arg(1)->Arg(2);

} // namespace

BENCHMARK_MAIN();
