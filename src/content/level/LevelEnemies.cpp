/*
 * Makes the enemy fighters, the battle centre they guard, the reinforcement spawner and the cloud
 * spawner. A fighter is put together in three steps: its body, then weapons and AI, then hit
 * points and death effects. The two spawners receive functions that build an object on demand, so
 * nothing they spawn exists until they call them. Meshes and materials are made once and shared by
 * all copies.
 */
#include "content/level/LevelEnemies.h"

#include "actors/AIController.h"
#include "actors/DamageManager.h"
#include "actors/EnemyDead.h"
#include "actors/EnemySpawner.h"
#include "actors/FlightOnHit.h"
#include "actors/FlightSystem.h"
#include "actors/Spawner.h"
#include "actors/Plane_AI.h"
#include "content/AircraftCatalogue.h"
#include "content/MapMarks.h"
#include "content/art/AircraftMesh.h"
#include "content/level/LevelWeapons.h"
#include "content/level/LevelWrecks.h"
#include "platform/render/ParticleSystem.h"
#include "platform/combat/BattleCenter.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

using namespace engine;

namespace {

constexpr Color enemyColour = Color::rgb8(220, 40, 40);
// Used for both the fighters' flying distance and the spread of the clouds, so a change here moves
// the two together.
constexpr float guardRadius = 900.f;
// Goes on each cloud and into the spawner's tag field, which keeps the two in step.
constexpr std::string_view cloudTag = "Cloud";
constexpr float cloudHeight = 260.f;  // over the fight, out of the way of the ground work
constexpr float cloudCount = 14.f;

// Slower and gentler than the player's aircraft and short of ammunition, so a new pilot wins.
void flyAndFight(GameObject& enemy) {
    LevelWeapons::Loadout loadout;
    loadout.ai = true;
    loadout.targetTags = {"Player"};
    loadout.gunDamage = 3;
    loadout.gunFireRate = 0.3f;
    loadout.missileDamage = 25;
    loadout.missileFireRate = 8.f;
    loadout.missiles = 2;
    LevelWeapons::arm(enemy, loadout);
    // The pointer is used directly, so arm() has to run first and leave a FlightSystem on the
    // enemy.
    auto* flight = enemy.getComponent<FlightSystem>();
    flight->Speed = 32.f;
    flight->MoveSpeed = 8.f;
    flight->SpeedMax = 16.f;
    flight->RotationSpeed = 40.f;
    auto& brain = enemy.addComponent<AIController>();
    brain.TargetTag = {"Player"};
    brain.TimeToLock = 3.f;
    brain.DistanceAttack = 280.f;
    brain.FlyDistance = guardRadius;
    brain.AttackRate = 40;
    enemy.addComponent<Plane_AI>();
}

// Built on first use from the last aircraft of the catalogue, which must not be empty. The living
// fighter and its wreck share this mesh, so the two match in shape.
const MeshPtr& airframe() {
    static const MeshPtr mesh = AircraftMesh::build(aircraftCatalogue().back().shape);
    return mesh;
}

// A few gun bursts or one missile bring it down; the scenery does too, but scores nothing.
void hitPoints(GameObject& enemy, bool countsAsObjective) {
    auto& damage = enemy.addComponent<DamageManager>();
    damage.HP = 60;
    damage.countAsObjective = countsAsObjective;
    damage.Effect = LevelWrecks::aircraftWreck(airframe());
    damage.OnFireParticle = LevelWrecks::fireEffect(enemy);
    enemy.addComponent<EnemyDead>();
    enemy.addComponent<FlightOnHit>();
}

GameObject& fighterBody(const std::string& name) {
    const MeshPtr& mesh = airframe();
    // One material serves all the fighters, so changing its colour at run time would recolour
    // every one of them.
    static const MaterialPtr look = [] {
        auto made = std::make_shared<Material>();
        made->name = "enemyFighter";
        made->color = Color::rgb8(70, 60, 60);
        return made;
    }();
    auto& enemy = GameObject::create(name);
    enemy.tag = "Enemy";
    auto& renderer = enemy.addComponent<MeshRenderer>();
    renderer.mesh = mesh;
    renderer.material = look;
    auto& body = enemy.addComponent<Rigidbody>();
    // Without gravity the fighter does not sink under its own weight while the AI flies it.
    body.setUseGravity(false);
    body.setMass(900.f);
    enemy.addComponent<BoxCollider>().setSize({9.f, 2.f, 8.f});
    MapMarks::mark(enemy, enemyColour);
    return enemy;
}

} // namespace

namespace LevelEnemies {

// Nothing is built here: each call of the returned function makes a new fighter. The flag is
// captured by value, so the function can be kept and called long after this returns.
Prefab fighter(bool countsAsObjective) {
    return [countsAsObjective]() -> GameObject& {
        auto& enemy = fighterBody(countsAsObjective ? "EnemyFighter" : "EnemyWingman");
        flyAndFight(enemy);
        hitPoints(enemy, countsAsObjective);
        return enemy;
    };
}

// Averages the posts on the ground plane but takes the lowest height. Posts at (0, 100, 0) and
// (200, 60, 0) average to (100, 80, 0), and the centre ends at (100, 60, 0). The list must hold at
// least one post, because front() is read before the loop.
GameObject& battleCentre(GameObject& group, const std::vector<Vector3>& posts) {
    Vector3 centre;
    float floor = posts.front().y;
    for (Vector3 post : posts) {
        centre += post / float(posts.size());
        floor = std::min(floor, post.y);
    }
    centre.y = floor;
    auto& object = GameObject::create("BattleCenter", &group.transform());
    object.transform().setPosition(centre);
    object.addComponent<BattleCenter>();
    return object;
}

// A cloud puff; the spawner stretches each copy sideways into a bank.
GameObject& cloud() {
    static const MeshPtr puff = Mesh::sphere(6.f, 10);
    static const MaterialPtr white = [] {
        auto made = std::make_shared<Material>();
        made->name = "cloud";
        made->color = Color::rgb8(240, 244, 250);
        return made;
    }();
    // The puff gets a renderer but no collider, so aircraft and shots pass through it.
    auto& object = GameObject::create("Cloud");
    object.tag = cloudTag;
    auto& renderer = object.addComponent<MeshRenderer>();
    renderer.mesh = puff;
    renderer.material = white;
    return object;
}

void cloudCover(GameObject& group, Vector3 over) {
    auto& object = GameObject::create("CloudSpawner", &group.transform());
    // The height is added to the given point, so a point at 60 puts the spawner at 320.
    object.transform().setPosition(over + Vector3(0.f, cloudHeight, 0.f));
    auto& spawner = object.addComponent<Spawner>();
    // The function itself is handed over, not its result, so no cloud is made at this point.
    spawner.Objectman = cloud;
    spawner.ObjectmanTag = std::string(cloudTag);
    spawner.enemyCount = cloudCount;
    spawner.radian = int(guardRadius);
}

void reinforcements(GameObject& group, Vector3 at, int total, float interval) {
    auto& object = GameObject::create("EnemySpawner", &group.transform());
    object.transform().setPosition(at);
    auto& spawner = object.addComponent<EnemySpawner>();
    // Passing false also names these fighters EnemyWingman, which tells them apart from the listed
    // ones in the scene.
    spawner.Objectman = {fighter(false)};
    spawner.enemyCount = total;
    spawner.timeSpawn = interval;
    spawner.radius = 200;
}

} // namespace LevelEnemies
