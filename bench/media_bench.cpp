/*
 * Times two separate loads, an engine ticking a scene of renderers, cameras and particle systems
 * without opening a window, and the synthesis of a short note sequence, with the setup of each
 * done before its timed loop.
 */
#include "platform/audio/AudioSynth.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSystem.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace engine;

// A level's worth of scenery: many renderers, two cameras, a few smoke plumes.
void BM_FrameWithScenery(benchmark::State& state) {
    Engine engine;
    engine.openEmptyScene();
    // One mesh and one material are shared by every prop, so the argument scales the number of
    // renderers, not of assets.
    auto box = Mesh::box({1, 1, 1});
    auto material = std::make_shared<Material>();
    for (int i = 0; i < state.range(0); ++i) {
        auto& r = GameObject::create("prop " + std::to_string(i)).addComponent<MeshRenderer>();
        r.mesh = box;
        r.material = material;
    }
    GameObject::create("main").addComponent<Camera>();
    GameObject::create("overlay").addComponent<Camera>().depth = 1;
    for (int i = 0; i < 4; ++i) GameObject::create("smoke").addComponent<ParticleSystem>().rate = 50.f;
    engine.system<RenderSystem>();
    for (auto _ : state) engine.tick(1.f / 60.f);
}
BENCHMARK(BM_FrameWithScenery)->Arg(100)->Arg(1000);

void BM_SynthesiseMusicBar(benchmark::State& state) {
    std::vector<SynthNote> bar;
    // n % 8 climbs from 60 to 67 twice, giving sixteen notes.
    for (int n = 0; n < 16; ++n) bar.push_back({AudioSynth::noteFrequency(60 + n % 8), 0.125f});
    // DoNotOptimize keeps the otherwise unused result from being optimised away.
    for (auto _ : state) benchmark::DoNotOptimize(AudioSynth::sequence("bar", Waveform::Square, bar));
}
BENCHMARK(BM_SynthesiseMusicBar);

} // namespace

BENCHMARK_MAIN();
