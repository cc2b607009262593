// One frame of a shooter mission: the guards around the soldier see it and fight (sight
// rays, character-controller sweeps, their rifle rounds in flight, hits as messages), with
// physics stepped. The ring of guards widens with their number so the crowding stays alike.

#include "actors/DamageManager.h"
#include "actors/EnemySoldier.h"
#include "actors/SoldierController.h"
#include "platform/combat/Bullet.h"
#include "content/shooter/ShooterActors.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/GroundCollider.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

using namespace engine;

constexpr float frame = 0.02f;
constexpr float warmUpSeconds = 3.f;
constexpr int easy = 0;

void buildMission(int guards) {
    Engine::current().openEmptyScene("shooter");
    Time::setFixedDeltaTime(frame);
    Random::seed(3);
    GameObject::create("ground").addComponent<GroundCollider>().setPlane(0.f);
    auto& mission = GameObject::create("mission");
    ShooterActors::Soldier soldier = ShooterActors::soldier(mission);
    // It stands and takes every hit: the frame measured is the guards' fight.
    soldier.controller->getComponent<DamageManager>()->HP = 1 << 30;
    const float ring = 8.f + 5.f * std::sqrt(float(guards) / 10.f);
    const ShooterActors::Toughness toughness = ShooterActors::toughness(easy);
    for (int i = 0; i < guards; ++i) {
        const float angle = 6.2831853f * float(i) / float(guards);
        const float distance = ring * (0.6f + 0.4f * Random::value());
        Vector3 at{std::sin(angle) * distance, 0.f, std::cos(angle) * distance};
        auto& crate = GameObject::create("crate");
        crate.transform().setPosition(at * 0.8f + Vector3{0.f, 0.6f, 0.f});
        crate.addComponent<BoxCollider>().setSize({2.4f, 1.2f, 1.2f});
        ShooterActors::guard(mission, at, {at * 0.8f}, toughness);
    }
    Engine::current().runGameSeconds(warmUpSeconds, frame);
}

void BM_ShooterMissionFrame(benchmark::State& state) {
    Engine engine;
    buildMission(int(state.range(0)));
    for (auto _ : state) engine.tick(frame);
    state.counters["rounds in flight"] = double(findObjectsOfType<Bullet>().size());
    int fighting = 0;
    for (EnemySoldier* guard : findObjectsOfType<EnemySoldier>())
        fighting += guard->state() == EnemySoldier::State::Engage || guard->state() == EnemySoldier::State::TakeCover;
    state.counters["fighting"] = fighting;
}

} // namespace

BENCHMARK(BM_ShooterMissionFrame)->Arg(10)->Arg(50)->Arg(200)->Iterations(500)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
