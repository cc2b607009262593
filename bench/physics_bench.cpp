// One physics step of falling bodies over a ground with trigger zones: our PhysicsWorld
// (flush, Transform sync, step, trigger bookkeeping and callbacks) against bare Bullet
// with the same bodies: the mean step of each and their ratio. The scenes are rebuilt
// every 100 steps so bodies stay busy.

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/BulletWorld.h"
#include "platform/physics/GroundCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <numeric>
#include <vector>

namespace {

constexpr float step = 0.02f;
constexpr size_t stepsPerScene = 100;
constexpr int triggerCount = 100;

struct Placement {
    btVector3 position;
    bool sphere;
};

// Bodies on a square lattice layered upwards, spheres and boxes alternating.
std::vector<Placement> bodyLayout(int count) {
    int side = int(std::ceil(std::sqrt(float(count) / 10.f)));
    std::vector<Placement> out;
    for (int i = 0; i < count; ++i) {
        int layer = i / (side * side), cell = i % (side * side);
        out.push_back({btVector3(float(cell % side) * 1.5f, 1.f + float(layer) * 1.5f, float(cell / side) * 1.5f), i % 2 == 0});
    }
    return out;
}

std::vector<btVector3> triggerLayout(int bodies) {
    int side = int(std::ceil(std::sqrt(float(bodies) / 10.f)));
    float span = float(side) * 1.5f;
    std::vector<btVector3> out;
    for (int i = 0; i < triggerCount; ++i)
        out.push_back(btVector3(float(i % 10) * span / 10.f, 0.5f, float(i / 10) * span / 10.f));
    return out;
}

struct Counter : engine::Behaviour {
    int inside = 0;
    void onTriggerEnter(engine::Collider&) override { ++inside; }
    void onTriggerExit(engine::Collider&) override { --inside; }
};

void buildOurs(int count) {
    using namespace engine;
    Engine::current().openEmptyScene();
    GameObject::create("ground").addComponent<GroundCollider>();
    for (const btVector3& p : triggerLayout(count)) {
        auto& zone = GameObject::create("zone");
        zone.transform().setPosition({p.x(), p.y(), p.z()});
        auto& box = zone.addComponent<BoxCollider>();
        box.setSize({1.f, 1.f, 1.f});
        box.setTrigger(true);
        zone.addComponent<Counter>();
    }
    for (const Placement& b : bodyLayout(count)) {
        auto& object = GameObject::create("body");
        object.transform().setPosition({b.position.x(), b.position.y(), b.position.z()});
        if (b.sphere) object.addComponent<SphereCollider>().setRadius(0.5f);
        else object.addComponent<BoxCollider>();
        object.addComponent<Rigidbody>();
    }
}

// The same scene in a plain Bullet world.
struct BareWorld {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    btStaticPlaneShape groundShape{btVector3(0.f, 1.f, 0.f), 0.f};
    btSphereShape sphere{0.5f};
    btBoxShape box{btVector3(0.5f, 0.5f, 0.5f)};
    btBoxShape zoneShape{btVector3(0.5f, 0.5f, 0.5f)};
    std::vector<std::unique_ptr<btCollisionObject>> objects;

    explicit BareWorld(int count) {
        world.setGravity(btVector3(0.f, -9.81f, 0.f));
        add(std::make_unique<btRigidBody>(0.f, nullptr, &groundShape));
        for (const btVector3& p : triggerLayout(count)) {
            auto zone = std::make_unique<btCollisionObject>();
            zone->setCollisionShape(&zoneShape);
            zone->setWorldTransform(btTransform(btQuaternion::getIdentity(), p));
            zone->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
            world.addCollisionObject(zone.get(), btBroadphaseProxy::StaticFilter,
                                     btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
            objects.push_back(std::move(zone));
        }
        for (const Placement& b : bodyLayout(count)) {
            btCollisionShape* shape = b.sphere ? static_cast<btCollisionShape*>(&sphere) : &box;
            btVector3 inertia;
            shape->calculateLocalInertia(1.f, inertia);
            auto body = std::make_unique<btRigidBody>(1.f, nullptr, shape, inertia);
            body->setWorldTransform(btTransform(btQuaternion::getIdentity(), b.position));
            // Our default angular drag 0.05, as Bullet damping for this step length.
            body->setDamping(0.f, 1.f - std::pow(1.f / (1.f + 0.05f * step), 1.f / step));
            add(std::move(body));
        }
    }
    void add(std::unique_ptr<btRigidBody> body) {
        world.addRigidBody(body.get());
        objects.push_back(std::move(body));
    }
    ~BareWorld() {
        for (auto& object : objects) world.removeCollisionObject(object.get());
    }
};

using Clock = std::chrono::steady_clock;

double microseconds(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double sum(const std::vector<double>& values) { return std::accumulate(values.begin(), values.end(), 0.0); }

// One scene's steps, one time each.
using SceneTimes = std::vector<double>;

// Step k of every scene does the same work, so its fastest time over the scenes is the one
// least disturbed by neighbours on the machine; a scene's undisturbed cost is their sum.
double fastestScene(const std::vector<SceneTimes>& scenes) {
    double total = 0.0;
    for (size_t k = 0; k < stepsPerScene; ++k) {
        double fastest = scenes.front()[k];
        for (const SceneTimes& scene : scenes) fastest = std::min(fastest, scene[k]);
        total += fastest;
    }
    return total;
}

SceneTimes timeSteps(auto stepOnce) {
    SceneTimes times;
    for (size_t i = 0; i < stepsPerScene; ++i) {
        auto start = Clock::now();
        stepOnce();
        times.push_back(microseconds(Clock::now() - start));
    }
    return times;
}

// Each iteration rebuilds both scenes and steps each through stepsPerScene steps, one
// world after the other (the order alternating), so a busy machine slows both alike
// while each keeps its own working set warm. Our bodies reach Bullet during the
// rebuild, outside the timing, as the bare world's are made in its constructor.
// ratio compares the undisturbed scenes; scene_ratio is the median of each scene's own
// ratio, which a noisy neighbour moves more.
void BM_StepAgainstBareBullet(benchmark::State& state) {
    const int count = int(state.range(0));
    engine::Engine engine;
    auto& ours = engine.system<engine::PhysicsWorld>();
    std::unique_ptr<BareWorld> bare;
    std::vector<SceneTimes> oursScenes, bareScenes;
    std::vector<double> sceneRatios;
    auto stepOurs = [&] { oursScenes.push_back(timeSteps([&] { ours.fixedStep(step); })); };
    auto stepBare = [&] { bareScenes.push_back(timeSteps([&] { bare->world.stepSimulation(step, 0); })); };
    bool oursFirst = true;
    for (auto _ : state) {
        buildOurs(count);
        ours.bullet().flush();
        bare = std::make_unique<BareWorld>(count);
        if (oursFirst) {
            stepOurs();
            stepBare();
        } else {
            stepBare();
            stepOurs();
        }
        oursFirst = !oursFirst;
        const double oursScene = sum(oursScenes.back());
        sceneRatios.push_back(oursScene / sum(bareScenes.back()));
        state.SetIterationTime(oursScene / 1e6 / stepsPerScene);
    }
    const double oursFastest = fastestScene(oursScenes), bareFastest = fastestScene(bareScenes);
    state.counters["ours_us"] = oursFastest / stepsPerScene;
    state.counters["bare_us"] = bareFastest / stepsPerScene;
    state.counters["ratio"] = oursFastest / bareFastest;
    state.counters["scene_ratio"] = median(sceneRatios);
}

} // namespace

BENCHMARK(BM_StepAgainstBareBullet)->Arg(100)->Arg(1000)->Iterations(40)->UseManualTime()->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
