/*
 * Builds the props of every level up front, one inactive group per level design, next to a
 * separate root of spawn points. The build loop hands each design to propGroup, which adds the
 * objective counter and environment choice, then rings, race gates with a rival, landing zone and
 * combat targets as the design calls for them. Props meet the rest of the game through tags:
 * triggers look for "Player" and "Enemy", while depots and the landing zone carry tags of their
 * own. Positions are world coordinates throughout.
 */
#include "content/level/LevelProps.h"

#include "actors/DamageManager.h"
#include "content/AircraftCatalogue.h"
#include "content/LevelDesigns.h"
#include "content/MapMarks.h"
#include "content/Terrain.h"
#include "content/WorldLayout.h"
#include "content/art/AircraftMesh.h"
#include "content/art/GateMesh.h"
#include "content/art/RingMesh.h"
#include "content/level/CutAways.h"
#include "content/level/LevelEnemies.h"
#include "content/level/LevelWrecks.h"
#include "frontend/Helper.h"
#include "mission/HOW_MANY_OBJECT_HERE.h"
#include "mission/MyWayPoint.h"
#include "mission/RaceCheckPoint.h"
#include "mission/checkPoint.h"
#include "mission/hideShowEnv.h"
#include "mission/landingCollider.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/math/Mathf.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"

#include <cmath>
#include <memory>
#include <string>

using namespace engine;

namespace {

constexpr float ringRadius = 14.f;
constexpr float gateWidth = 44.f;
constexpr float gateOpening = 40.f;  // height of the counted part of a gate around its centre
constexpr Color ringColour{1.f, 0.78f, 0.15f, 0.85f};
constexpr Color gateColour = Color::rgb8(236, 70, 52);
constexpr Color passedGateColour = Color::rgb8(70, 210, 90);
// Squadrons of this size or larger also get reinforcements, one more than the squadron itself:
// three enemies ask for 4, while two ask for none.
constexpr size_t reinforcedSquadron = 3;
constexpr Color targetColour = Color::rgb8(220, 40, 40);
constexpr float markerHeight = 30.f;
constexpr float markerAhead = 90.f;
// Where the cut-away cameras watch from: beside and above a depot, behind a fighter's wing.
constexpr Vector3 depotCutAway{40.f, 16.f, -32.f};
constexpr Vector3 fighterCutAway{-35.f, 12.f, -40.f};

// Transparency follows from the alpha: the ring colour at 0.85 is marked transparent, a colour
// with alpha 1 is not.
MaterialPtr material(const std::string& name, Color color, bool glowing = false) {
    auto made = std::make_shared<Material>();
    made->name = name;
    made->color = color;
    made->unlit = glowing;
    made->transparent = color.a < 1.f;
    return made;
}

// The pose is set in world space after parenting, so callers pass map coordinates even when the
// parent stands elsewhere, as the gate bodies do.
GameObject& child(GameObject& parent, const std::string& name, Vector3 position, float heading = 0.f) {
    auto& object = GameObject::create(name, &parent.transform());
    object.transform().setPositionAndRotation(position, Quaternion::euler(0.f, heading, 0.f));
    return object;
}

void show(GameObject& object, MeshPtr mesh, MaterialPtr look) {
    auto& renderer = object.addComponent<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.material = std::move(look);
}

// Degrees from the +z axis towards +x, ignoring height, which is why x comes first in atan2. A
// target 100 along x gives 90, one 100 back along z gives 180, and two equal points give 0.
float headingFrom(Vector3 from, Vector3 to) {
    return std::atan2(to.x - from.x, to.z - from.z) * Mathf::Rad2Deg;
}

// Rings in a chain: passing one wakes the next; only the first is up at the start.
void checkpoints(GameObject& group, const LevelDesign& level) {
    // One mesh and one material serve all the rings of a level.
    auto ring = RingMesh::build(ringRadius, 1.4f);
    auto look = material("checkpoint", ringColour, true);
    std::vector<GameObject*> chain;
    // The first ring has no ring before it, so it is turned along the line from the spawn point.
    Vector3 previous = level.spawn.position;
    for (size_t k = 0; k < level.checkpoints.size(); ++k) {
        Vector3 at = level.checkpoints[k];
        auto& object = child(group, "Checkpoint" + std::to_string(k + 1), at, headingFrom(previous, at));
        previous = at;
        show(object, ring, look);
        auto& trigger = object.addComponent<SphereCollider>();
        // The trigger reaches 18 against a ring radius of 14, so clipping the rim still counts as
        // a pass.
        trigger.setRadius(ringRadius + 4.f);
        trigger.setTrigger(true);
        auto& passage = object.addComponent<checkPoint>();
        passage.playerTag = "Player";
        // Both conditions matter: with three rings only k = 2 can be last, and even that ring ends
        // nothing when the level finishes some other way, such as by its other objectives.
        passage.IsLastCheckPoint = k + 1 == level.checkpoints.size() && level.lastCheckpointEndsLevel();
        MapMarks::mark(object, ringColour);
        // Each ring is linked from the one before it, so the final ring keeps no successor.
        if (!chain.empty()) chain.back()->getComponent<checkPoint>()->nextActiveObject = object;
        chain.push_back(&object);
    }
    // Starts at 1 to leave the first ring up; with no rings or a single one the loop does nothing.
    for (size_t k = 1; k < chain.size(); ++k) chain[k]->setActive(false);
}

// The rival: a painted model flying the loop, with a kinematic body so the gates feel it pass.
void opponent(GameObject& group, const LevelDesign::RaceCourse& race) {
    // The points hang under their own node and not under the rival, otherwise they would move
    // along with it and never be reached.
    auto& loop = child(group, "OpponentLoop", {});
    // The loop needs at least one point, because the starting heading aims at its first.
    auto& rival = child(group, "Opponent", race.opponentStart, headingFrom(race.opponentStart, race.opponentLoop.front()));
    rival.tag = "Enemy";
    show(rival, AircraftMesh::build(aircraftCatalogue()[1].shape), material("opponent", Color::rgb8(200, 30, 36)));
    rival.addComponent<Rigidbody>().setKinematic(true);
    rival.addComponent<SphereCollider>().setRadius(5.f);
    auto& mover = rival.addComponent<MyWayPoint>();
    mover.speed = race.opponentSpeed;
    mover.direction = Vector3::forward();
    mover.miniDistance = 25.f;
    for (size_t k = 0; k < race.opponentLoop.size(); ++k)
        mover.points.emplace_back(child(loop, "Point" + std::to_string(k + 1), race.opponentLoop[k]).transform());
    MapMarks::mark(rival, Color::rgb8(200, 30, 36));
}

// The gate's origin sits on the terrain and the counted opening is lifted to the designed flight
// height. For a pose at y = 120 over ground at 80, aboveGround is 40, the mesh is built with 60,
// and the trigger covers 20 to 60 above the ground.
void raceGates(GameObject& group, const LevelDesign::RaceCourse& race, GameObject& wrongGateHint) {
    auto look = material("gate", gateColour);
    for (size_t k = 0; k < race.gates.size(); ++k) {
        const auto& pose = race.gates[k];
        float ground = Terrain::heightAt(pose.position.x, pose.position.z);
        float aboveGround = pose.position.y - ground;
        auto& gate = child(group, "Gate" + std::to_string(k + 1), {pose.position.x, ground, pose.position.z},
                           pose.headingDegrees);
        auto& body = child(gate, "Body", gate.transform().position(), pose.headingDegrees);
        show(body, GateMesh::build(gateWidth, aboveGround + gateOpening * 0.5f), look);
        auto& trigger = gate.addComponent<BoxCollider>();
        trigger.setSize({gateWidth - 3.f, gateOpening, 14.f});
        trigger.setCenter({0.f, aboveGround, 0.f});
        trigger.setTrigger(true);
        auto& passage = gate.addComponent<RaceCheckPoint>();
        // Numbered from -1 so the first gate is in order with nothing passed.
        passage.myCheckPointIndex = int(k) - 1;
        // The total counts gates while the indices start one below zero: four gates are numbered
        // -1, 0, 1, 2 with a total of 4.
        passage.maxRacePoint = int(race.gates.size());
        passage.playerTag = "Player";
        passage.enemyTag = "Enemy";
        passage.indication = wrongGateHint;
        // Takes the visible body, which holds the mesh; the box collider itself is on the gate
        // object.
        passage.myCubeCollider = body;
        passage.changeColor = passedGateColour;
        MapMarks::mark(gate, gateColour);
    }
    // The rival exists only in levels with gates, and its "Enemy" tag is the one the gates were
    // given as enemyTag.
    opponent(group, race);
}

// A glowing arrow in the sky ahead of the take-off that points the way to the landing field.
void parkingMarker(GameObject& group, const LevelDesign::Pose& spawn) {
    // The offset is turned by the spawn heading so the marker lies ahead of the nose: at 90
    // degrees, 90 ahead becomes 90 along x, still 30 up.
    const Quaternion heading = Quaternion::euler(0.f, spawn.headingDegrees, 0.f);
    auto& marker = child(group, "ParkingMarker", spawn.position + heading * Vector3(0.f, markerHeight, markerAhead));
    marker.addComponent<Helper>();
    static const MeshPtr arrow = Mesh::box({3.f, 3.f, 18.f});
    show(child(marker, "Arrow", marker.transform().position()), arrow, material("parkingArrow", Color::rgb8(255, 170, 40), true));
}

// The trigger is 8 high and centred at 4, so it stands on the runway centre's height instead of
// being half buried. Its width runs along x and its length along z.
void landingZone(GameObject& group, const LevelDesign& level) {
    const auto& runway = WorldLayout::ridgeField;
    auto& zone = child(group, "LandingZone", runway.centre);
    zone.tag = "ParkPlace";
    auto& trigger = zone.addComponent<BoxCollider>();
    trigger.setSize({runway.width, 8.f, runway.length});
    trigger.setCenter({0.f, 4.f, 0.f});
    trigger.setTrigger(true);
    zone.addComponent<landingCollider>().rv = 3.f;
    MapMarks::mark(zone, Color::rgb8(80, 200, 255));
    parkingMarker(group, level.spawn);
}

// Marked for the attack work: depots on the ground and fighters guarding the area beyond them.
void combatTargets(GameObject& group, const LevelDesign& level, GameObject& controls) {
    // The tank is 9 high, hence the 4.5 added to the terrain height below: over ground at 80 its
    // centre is at 84.5 and its base touches the ground. The design's own y is overwritten. The
    // collider's 14 matches twice the radius of 7.
    auto tank = Mesh::cylinder(7.f, 9.f, 14);
    auto depotLook = material("depot", Color::rgb8(150, 150, 140));
    for (size_t k = 0; k < level.groundTargets.size(); ++k) {
        Vector3 at = level.groundTargets[k];
        at.y = Terrain::heightAt(at.x, at.z) + 4.5f;
        auto& depot = child(group, "Target" + std::to_string(k + 1), at);
        depot.tag = "Target";
        show(depot, tank, depotLook);
        depot.addComponent<BoxCollider>().setSize({14.f, 9.f, 14.f});
        auto& damage = depot.addComponent<DamageManager>();
        damage.countAsObjective = true;
        damage.Effect = LevelWrecks::groundWreck();
        damage.OnFireParticle = LevelWrecks::fireEffect(depot);
        MapMarks::mark(depot, targetColour);
        CutAways::watchDeath(depot, depotCutAway, controls);
    }
    // Everything below needs a squadron to centre on, so a level without one gets no battle centre
    // or clouds either.
    if (level.enemyAircraft.empty()) return;
    auto& centre = LevelEnemies::battleCentre(group, level.enemyAircraft);
    LevelEnemies::cloudCover(group, centre.transform().position());
    // The last fight brings wingmen along.
    if (level.enemyAircraft.size() >= reinforcedSquadron)
        LevelEnemies::reinforcements(group, centre.transform().position(), int(level.enemyAircraft.size()) + 1, 25.f);
    auto fighter = LevelEnemies::fighter(true);
    for (size_t k = 0; k < level.enemyAircraft.size(); ++k) {
        Vector3 post = level.enemyAircraft[k];
        // Facing home, so they meet the player head on.
        Quaternion heading = Quaternion::euler(0.f, headingFrom(post, level.spawn.position), 0.f);
        // The fighter prefab is made once above and copied for each post; the number in the name
        // tells the copies apart.
        GameObject& enemy = instantiate(fighter, post, heading, &group.transform());
        enemy.name = "EnemyFighter" + std::to_string(k + 1);
        CutAways::watchDeath(enemy, fighterCutAway, controls);
    }
}

GameObject& propGroup(int index, const LevelDesign& level, const LevelProps::Scene& scene) {
    auto& group = GameObject::create("Level" + std::to_string(index + 1));
    group.addComponent<HOW_MANY_OBJECT_HERE>().maxObjective = level.objectiveCount();
    auto& environment = group.addComponent<hideShowEnv>();
    environment.allEnv = scene.environments;
    environment.myEnvIndex = static_cast<int>(level.environment);
    checkpoints(group, level);
    // An empty gate list means no race, so the course's other data is not read.
    if (!level.race.gates.empty()) raceGates(group, level.race, scene.wrongGateHint);
    if (level.landing) landingZone(group, level);
    combatTargets(group, level, scene.controls);
    group.setActive(false);
    return group;
}

} // namespace

namespace LevelProps {

// Spawn point i and group i belong to the same level, so both lists must grow together. Names
// count from 1: index 0 gives "Spawn1" and "Level1". The spawns have their own root because the
// groups are switched off.
Layout build(const Scene& scene) {
    Layout layout;
    auto& spawns = GameObject::create("SpawnPoints");
    const auto& levels = levelDesigns();
    for (size_t i = 0; i < levels.size(); ++i) {
        const auto& spawn = levels[i].spawn;
        layout.spawnPoints.emplace_back(
            child(spawns, "Spawn" + std::to_string(i + 1), spawn.position, spawn.headingDegrees));
        layout.groups.emplace_back(propGroup(int(i), levels[i], scene));
    }
    return layout;
}

} // namespace LevelProps
