#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace engine;

// A busy menu: panels of labelled buttons, nested three deep.
void buildMenu(int panels) {
    auto& canvasObject = GameObject::create("Canvas");
    canvasObject.addComponent<RectTransform>();
    canvasObject.addComponent<Canvas>();
    for (int p = 0; p < panels; ++p) {
        auto& panel = GameObject::create("Panel " + std::to_string(p), &canvasObject.transform());
        panel.addComponent<RectTransform>().stretch();
        panel.addComponent<Image>();
        for (int b = 0; b < 10; ++b) {
            auto& button = GameObject::create("Button " + std::to_string(b), &panel.transform());
            button.addComponent<RectTransform>().setRect({0.5f, 0.5f}, {float(b * 40 - 200), 0.f}, {36.f, 36.f});
            button.addComponent<Image>();
            button.addComponent<Button>();
            auto& label = GameObject::create("Label", &button.transform());
            label.addComponent<RectTransform>().stretch();
            label.addComponent<Text>().raycastTarget = false;
        }
    }
}

void BM_Raycast(benchmark::State& state) {
    Engine engine;
    engine.openEmptyScene();
    buildMenu(int(state.range(0)));
    EventSystem& events = engine.system<EventSystem>();
    for (auto _ : state) benchmark::DoNotOptimize(events.raycast({640.f, 360.f}));
    state.SetLabel(std::to_string(state.range(0) * 21) + " graphics");
}
BENCHMARK(BM_Raycast)->Arg(5)->Arg(25);

void BM_DrawList(benchmark::State& state) {
    Engine engine;
    engine.openEmptyScene();
    buildMenu(int(state.range(0)));
    EventSystem& events = engine.system<EventSystem>();
    for (auto _ : state) benchmark::DoNotOptimize(events.drawList());
}
BENCHMARK(BM_DrawList)->Arg(5)->Arg(25);

} // namespace

BENCHMARK_MAIN();
