// Frame times of the desktop renderer at 1280x720: the first level in flight as the
// player sees it, the time from opening the window to its first frame, and a grid
// of many meshes for how the renderer scales.
// Needs a display: LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1280x720x24" build/release/bench/frame_bench
#include "content/AircraftCatalogue.h"
#include "content/BuildSettings.h"
#include "content/LevelDesigns.h"
#include "content/scenes/PersistentObjects.h"
#include "mission/PlayerPositionManager.h"
#include "mission/TruckSwitchManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/flight/FlightAutopilot.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/QualitySettings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <vector>

using namespace engine;

namespace {

using Clock = std::chrono::steady_clock;

double percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    size_t index = std::min(values.size() - 1, size_t(share * double(values.size())));
    return values[index];
}

// Processor time of every thread of the process, the software renderer's included.
double processMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
}

// Times each window frame (the engine's frame and the GPU's work, not the swap). On a
// shared machine the processor time per frame tells the work apart from the wait for a core.
void timeFrames(benchmark::State& state, DesktopWindow& window, Engine& engine) {
    std::vector<double> milliseconds, processor;
    for (auto _ : state) {
        auto start = Clock::now();
        const double startProcessor = processMilliseconds();
        window.playFrame(engine);
        glFinish();
        auto end = Clock::now();
        processor.push_back(processMilliseconds() - startProcessor);
        window.show();
        double seconds = std::chrono::duration<double>(end - start).count();
        state.SetIterationTime(seconds);
        milliseconds.push_back(seconds * 1000.0);
    }
    state.counters["median_ms"] = percentile(milliseconds, 0.5);
    state.counters["p99_ms"] = percentile(milliseconds, 0.99);
    // Frames longer than two pictures of a 60 Hz display: the stutter a player notices.
    state.counters["over_33ms"] = double(std::count_if(milliseconds.begin(), milliseconds.end(), [](double ms) { return ms > 1000.0 / 30.0; }));
    state.counters["cpu_median_ms"] = percentile(processor, 0.5);
}

// A grid of boxes, spheres and cylinders in a few dozen materials, a sun, a
// camera above it looking across, and a line of HUD text.
void buildGrid(int columns) {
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

void BM_Frame(benchmark::State& state) {
    const int columns = int(state.range(0));
    DesktopWindow window("frame bench", 1280, 720);
    Engine engine;
    engine.openEmptyScene("bench");
    QualitySettings::setQualityLevel(int(state.range(1)));
    buildGrid(columns);
    window.attach(engine);
    // Warm the caches: meshes, textures and text reach the GPU in the first frames.
    for (int i = 0; i < 10; ++i) {
        window.playFrame(engine);
        window.show();
    }
    timeFrames(state, window, engine);
    state.counters["meshes"] = double(columns * columns);
}

// Level one with the first aircraft, as the hangar hands it over.
void openFirstLevel(Engine& engine) {
    const AircraftDesign& starter = aircraftCatalogue().front();
    TruckSwitchManager::POWER = starter.power;
    TruckSwitchManager::SPEED = starter.speed;
    TruckSwitchManager::DAMAGE = starter.damage;
    PlayerPositionManager::currentLevel = 0;
    engine.loadSceneNow(SceneManager::buildIndexOf("level"));
}

// The level flown by the autopilot towards its first checkpoint, at a quality level
// (-1: the one the game's settings apply on a first launch, from an empty store).
void BM_LevelInFlight(benchmark::State& state) {
    DesktopWindow window("frame bench", 1280, 720);
    Engine engine(content::buildSettings());
    if (state.range(0) >= 0)
        QualitySettings::setQualityLevel(int(state.range(0)));
    else
        content::buildPersistentObjects();
    openFirstLevel(engine);
    // Through the briefing and the take-off without drawing, so only flight is timed.
    engine.runGameSeconds(4.f);
    auto* ok = GameObject::find("Canvas/ObjectiveMenu/OkButton");
    if (!ok || !engine.system<EventSystem>().press(*ok)) {
        state.SkipWithError("the briefing has no OK to press");
        return;
    }
    engine.runFrames(3);
    auto& pilot = TruckSwitchManager::instance->currentTruck->addComponent<FlightAutopilot>();
    pilot.flyTowards(levelDesigns().front().checkpoints.front(), 30.f);
    engine.runGameSeconds(20.f, 1.f / 30.f);
    window.attach(engine);
    for (int i = 0; i < 10; ++i) {
        window.playFrame(engine);
        window.show();
    }
    timeFrames(state, window, engine);
    state.counters["quality"] = double(QualitySettings::getQualityLevel());
}

// From opening the window to the first frame on it: the scene built and drawn once.
void BM_FirstFrame(benchmark::State& state) {
    const bool level = state.range(0) == 1;
    for (auto _ : state) {
        auto start = Clock::now();
        DesktopWindow window("frame bench", 1280, 720);
        Engine engine(content::buildSettings());
        if (level)
            openFirstLevel(engine);
        else
            engine.loadSceneNow(SceneManager::buildIndexOf("startMenu"));
        window.attach(engine);
        window.playFrame(engine);
        glFinish();
        window.show();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}

} // namespace

// Meshes per side, quality level.
BENCHMARK(BM_Frame)->Args({32, 0})->Args({32, 2})->Args({64, 2})->UseManualTime()->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelInFlight)->Arg(-1)->Arg(0)->Arg(1)->Arg(2)->UseManualTime()->Iterations(600)->Unit(benchmark::kMillisecond);
// 0 the main menu, 1 the first level.
BENCHMARK(BM_FirstFrame)->Arg(0)->Arg(1)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
