// Frame time of the desktop renderer on a scene of many meshes at 1280x720.
// Needs a display: xvfb-run -a -s "-screen 0 1280x720x24" build/release/bench/frame_bench
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/QualitySettings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

using namespace engine;

namespace {

// A grid of boxes, spheres and cylinders in a few dozen materials, a sun, a
// camera above it looking across, and a line of HUD text.
void buildScene(int columns) {
    GameObject::create("Sun").addComponent<Light>();
    GameObject::find("Sun")->transform().setEulerAngles({50.f, -30.f, 0.f});
    std::vector<MeshPtr> meshes{Mesh::box({2.f, 2.f, 2.f}), Mesh::sphere(1.2f, 16), Mesh::cylinder(1.f, 3.f, 16)};
    std::vector<MaterialPtr> materials;
    for (int i = 0; i < 24; ++i) {
        auto material = std::make_shared<Material>();
        material->color = Color(0.3f + 0.03f * float(i), 0.8f - 0.02f * float(i), 0.4f + 0.02f * float(i % 7));
        materials.push_back(material);
    }
    for (int x = 0; x < columns; ++x)
        for (int z = 0; z < columns; ++z) {
            GameObject& object = GameObject::create("Block");
            object.transform().setPosition({float(x - columns / 2) * 6.f, 1.f, float(z) * 6.f});
            auto& renderer = object.addComponent<MeshRenderer>();
            renderer.mesh = meshes[size_t(x + z) % meshes.size()];
            renderer.material = materials[size_t(x * 7 + z) % materials.size()];
        }
    GameObject& camera = GameObject::create("Main Camera");
    camera.tag = "MainCamera";
    camera.transform().setPosition({0.f, 30.f, -40.f});
    camera.transform().lookAt(Vector3{0.f, 0.f, float(columns) * 3.f});
    camera.addComponent<Camera>();

    GameObject& canvas = GameObject::create("Canvas");
    canvas.addComponent<RectTransform>();
    canvas.addComponent<Canvas>();
    GameObject& label = GameObject::create("Label", &canvas.transform());
    label.addComponent<RectTransform>().setRect({0.5f, 1.f}, {0.f, -40.f}, {600.f, 50.f});
    label.addComponent<Text>().text = "frame bench";
}

double percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    size_t index = std::min(values.size() - 1, size_t(share * double(values.size())));
    return values[index];
}

void BM_Frame(benchmark::State& state) {
    const int columns = int(state.range(0));
    DesktopWindow window("frame bench", 1280, 720);
    Engine engine;
    engine.openEmptyScene("bench");
    QualitySettings::setQualityLevel(int(state.range(1)));
    buildScene(columns);
    window.attach(engine);
    // Warm the caches: meshes, textures and text reach the GPU in the first frames.
    for (int i = 0; i < 10; ++i) {
        window.playFrame(engine);
        window.show();
    }
    std::vector<double> milliseconds;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        window.playFrame(engine);
        glFinish();
        auto end = std::chrono::steady_clock::now();
        window.show();
        double seconds = std::chrono::duration<double>(end - start).count();
        state.SetIterationTime(seconds);
        milliseconds.push_back(seconds * 1000.0);
    }
    state.counters["meshes"] = double(columns * columns);
    state.counters["median_ms"] = percentile(milliseconds, 0.5);
    state.counters["p99_ms"] = percentile(milliseconds, 0.99);
}

} // namespace

// Meshes per side, quality level.
BENCHMARK(BM_Frame)->Args({32, 0})->Args({32, 2})->Args({64, 2})->UseManualTime()->Iterations(300)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
