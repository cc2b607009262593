// One frame of a dogfight: two teams of AI aircraft with a gun and a missile launcher each,
// their rounds and missiles in flight, hits delivered as messages, physics stepped. The battle
// area grows with the number of aircraft so the crowding stays alike.

#include "actors/AIController.h"
#include "actors/FlightSystem.h"
#include "platform/combat/BattleCenter.h"
#include "platform/combat/Bullet.h"
#include "platform/combat/DamagePackage.h"
#include "platform/combat/Missile.h"
#include "platform/combat/WeaponController.h"
#include "platform/combat/WeaponLauncher.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/GroundCollider.h"
#include "platform/physics/Rigidbody.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

namespace {

using namespace engine;

// Serves as both the fixed step and the length of every tick, so physics steps and frames keep the
// same pace.
constexpr float frame = 0.02f;
constexpr float warmUpSeconds = 5.f;

// Counts the damage messages a plane receives and nothing more: it keeps no health and removes no
// object, so being hit does not by itself thin out the battle.
struct HitCounter : Behaviour, DamageReceiver {
    int hits = 0;
    void ApplyDamage(const DamagePackage&) override { ++hits; }
};

// Builds a factory rather than an object. Damage and lifetime are captured by value, so the
// factory stays valid after this call returns, and each call to it creates a fresh projectile.
template <class P>
Prefab shot(int damage, float lifeTime) {
    return [damage, lifeTime]() -> GameObject& {
        auto& object = GameObject::create("shot");
        // BM_DogfightFrame counts the rounds and missiles in flight by this tag.
        object.tag = "Shot";
        auto& projectile = object.addComponent<P>();
        projectile.damage = damage;
        projectile.lifeTime = lifeTime;
        return object;
    };
}

void addLauncher(GameObject& plane, Prefab projectile, float fireRate, int ammo, const std::string& enemy) {
    auto& launcher = plane.addComponent<WeaponLauncher>();
    launcher.projectile = std::move(projectile);
    launcher.fireRate = fireRate;
    launcher.ammo = launcher.ammoMax = ammo;
    launcher.targetTags = {enemy};
}

// Even indices join Red and odd ones Blue, so an even count gives equal teams, each hunting the
// other's tag.
void addAircraft(int index, float radius) {
    bool red = index % 2 == 0;
    std::string team = red ? "Red" : "Blue", enemy = red ? "Blue" : "Red";
    auto& plane = GameObject::create(team + std::to_string(index));
    plane.tag = team;
    // Braced initialisers run left to right, so the seeded draws come in a set order: x, height,
    // z. With radius 400 the height lies between 200 and 320.
    Vector3 at{Random::range(-radius, radius), 200.f + Random::range(0.f, radius * 0.3f), Random::range(-radius, radius)};
    plane.transform().setPositionAndRotation(at, Quaternion::euler(0.f, Random::range(0.f, 360.f), 0.f));
    plane.addComponent<BoxCollider>().setSize({8.f, 2.f, 8.f});
    plane.addComponent<Rigidbody>().setUseGravity(false);
    plane.addComponent<HitCounter>();
    addLauncher(plane, shot<Bullet>(5, 1.5f), 0.1f, 60, enemy);
    addLauncher(plane, shot<Missile>(40, 4.f), 2.f, 4, enemy);
    plane.addComponent<WeaponController>().ai = true;
    plane.addComponent<FlightSystem>();
    auto& ai = plane.addComponent<AIController>();
    ai.TargetTag = {enemy};
    ai.FlyDistance = radius * 1.5f;
}

// Needs a live Engine, since it works on Engine::current(). The seed is set before the first
// aircraft draws its position.
void buildDogfight(int aircraft) {
    Engine::current().openEmptyScene();
    Time::setFixedDeltaTime(frame);
    Random::seed(3);
    GameObject::create("ground").addComponent<GroundCollider>().setPlane(0.f);
    GameObject::create("centre").addComponent<BattleCenter>().transform().setPosition({0.f, 200.f, 0.f});
    // All three extents of the area scale with the radius, so a cube root keeps the volume per
    // aircraft constant: 10 aircraft get 400, 100 about 862, 1000 about 1857.
    float radius = 400.f * std::cbrt(float(aircraft) / 10.f);
    for (int i = 0; i < aircraft; ++i) addAircraft(i, radius);
    // Five seconds at 0.02 is 250 frames flown before timing starts.
    Engine::current().runGameSeconds(warmUpSeconds, frame);
}

void BM_DogfightFrame(benchmark::State& state) {
    Engine engine;
    buildDogfight(int(state.range(0)));
    for (auto _ : state) engine.tick(frame);
    // Read once after the timed loop, so this and the state counts describe the last frame, not an
    // average.
    state.counters["shots in flight"] = double(GameObject::findGameObjectsWithTag("Shot").size());
    int counts[4] = {0, 0, 0, 0};
    // The state's number is the index, so AIstate must stay within 0 to 3 and in the order of the
    // labels below.
    for (AIController* ai : findObjectsOfType<AIController>()) counts[int(ai->AIstate)]++;
    state.counters["idle"] = counts[0];
    state.counters["patrol"] = counts[1];
    state.counters["attack"] = counts[2];
    state.counters["turn"] = counts[3];
}

} // namespace

// The same ten seconds of battle after the warm-up for every size, so the sizes compare.
BENCHMARK(BM_DogfightFrame)->Arg(10)->Arg(100)->Arg(1000)->Iterations(500)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
