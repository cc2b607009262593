/*
 * Builds the shooter's people, machines and task objects from simple meshes, materials and
 * components, each hung under a parent object. Small helpers make materials, visible pieces,
 * walking bodies, corpse prefabs and hit points, and the larger builders combine them. For a
 * mission task, objectFor picks the builder and task() places the result in an inactive holder.
 * Meshes of fixed size are function-local statics, so repeated builds share them, and changing one
 * in place would change each object that uses it.
 */
#include "content/shooter/ShooterActors.h"

#include "actors/DamageManager.h"
#include "actors/EnemyDeath.h"
#include "actors/EnemySoldier.h"
#include "actors/Hostage.h"
#include "actors/RotateAround.h"
#include "actors/SoldierController.h"
#include "actors/SoldierDead.h"
#include "actors/TaskDeath.h"
#include "actors/TaskPickup.h"
#include "content/MapMarks.h"
#include "content/level/LevelWrecks.h"
#include "content/shooter/ShooterWeapons.h"
#include "content/shooter/SoldierRig.h"
#include "mission/Helicopter.h"
#include "mission/HelicopterFlight.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSynth.h"
#include "platform/combat/WeaponController.h"
#include "platform/combat/WeaponLauncher.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/math/Quaternion.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

#include <array>

using namespace engine;

namespace ShooterActors {

namespace {

constexpr Color enemyMark = Color::rgb8(235, 60, 50);
constexpr Color taskMark = Color::rgb8(255, 215, 60);
// Not "Player": the guards look for the soldier by that tag.
constexpr const char* playerShots = "PlayerShot";

// Each call makes a new material, so recolouring one object leaves the others alone. Where several
// pieces should share a look, keep the returned pointer and pass it to each of them, as the tank
// does with its green.
MaterialPtr paint(const std::string& name, Color color, bool glowing = false) {
    auto made = std::make_shared<Material>();
    made->name = name;
    made->color = color;
    made->unlit = glowing;
    return made;
}

// Adds a renderer and no collider, so a piece can be seen but not touched; whatever needs a
// collider gets it on the parent object. Position and angles, in degrees, are relative to the
// parent.
GameObject& piece(GameObject& parent, const std::string& name, const MeshPtr& mesh, const MaterialPtr& look,
                  Vector3 at, Vector3 euler = {}) {
    auto& object = GameObject::create(name, &parent.transform());
    object.transform().setLocalPosition(at);
    object.transform().setLocalRotation(Quaternion::euler(euler));
    auto& renderer = object.addComponent<MeshRenderer>();
    renderer.mesh = mesh;
    renderer.material = look;
    return object;
}

// Upright capsule, kinematic so that triggers notice it, walked by a character controller.
void walker(GameObject& object) {
    // The centre at half the 1.8 m height puts the capsule's lower end at y 0, so the object's
    // origin is at the feet and spawn positions can lie on the ground. If the height changes, the
    // centre must move with it.
    auto& capsule = object.addComponent<CapsuleCollider>();
    capsule.setRadius(0.35f);
    capsule.setHeight(1.8f);
    capsule.setCenter({0.f, 0.9f, 0.f});
    object.addComponent<Rigidbody>().setKinematic(true);
    object.addComponent<CharacterController>();
}

Prefab fallen(Color uniform) {
    // Nothing is created until the prefab is called, and each call makes a new corpse. The colour
    // is captured by value because the lambda outlives this function's argument.
    return [uniform]() -> GameObject& {
        static const MeshPtr body = Mesh::box({0.5f, 0.25f, 1.7f});
        auto& corpse = GameObject::create("Fallen");
        piece(corpse, "Body", body, paint("fallen", uniform), {0.f, 0.13f, 0.f});
        return corpse;
    };
}

DamageManager& hitPoints(GameObject& object, int hp) {
    auto& health = object.addComponent<DamageManager>();
    health.HP = hp;
    return health;
}

// The weapon number goes to ShooterWeapons::stats without a check here, so an objective that still
// has the default of -1 must not reach this builder.
GameObject& weaponPickup(GameObject& parent, int weapon) {
    static const MeshPtr crate = Mesh::box({0.9f, 0.5f, 0.5f});
    auto& object = GameObject::create(std::string("Pickup ") + ShooterWeapons::stats(weapon).name, &parent.transform());
    piece(object, "Case", crate, paint("pickup", Color::rgb8(255, 200, 60), true), {0.f, 0.6f, 0.f});
    // A trigger lets the soldier walk into the pickup instead of bumping against it. With radius
    // 1.4 and its centre 0.8 m up, the sphere meets the ground about 1.15 m from the middle.
    object.addComponent<SphereCollider>().setTrigger(true);
    object.getComponent<SphereCollider>()->setRadius(1.4f);
    object.getComponent<SphereCollider>()->setCenter({0.f, 0.8f, 0.f});
    object.addComponent<TaskPickup>().weaponNumber = weapon;
    return object;
}

GameObject& documents(GameObject& parent) {
    static const MeshPtr folder = Mesh::box({0.5f, 0.12f, 0.36f});
    static const MeshPtr table = Mesh::box({1.2f, 0.7f, 0.8f});
    auto& object = GameObject::create("Secret documents", &parent.transform());
    piece(object, "Table", table, paint("table", Color::rgb8(110, 80, 50)), {0.f, 0.35f, 0.f});
    // The table top is at 0.7 m and the folder's underside at 0.78 - 0.06 = 0.72 m. The 2 cm gap
    // keeps the two faces from coinciding and flickering.
    piece(object, "Folder", folder, paint("documents", Color::rgb8(250, 240, 200), true), {0.f, 0.78f, 0.f});
    auto& reach = object.addComponent<SphereCollider>();
    reach.setTrigger(true);
    reach.setRadius(1.6f);
    reach.setCenter({0.f, 0.8f, 0.f});
    // Table and folder are both children of the object that carries TaskPickup, so a spin would
    // turn the table as well.
    object.addComponent<TaskPickup>().spinDegreesPerSecond = 0.f;
    return object;
}

GameObject& hostage(GameObject& parent) {
    auto& object = GameObject::create("Hostage", &parent.transform());
    object.tag = "Hostage";
    walker(object);
    SoldierRig::Rig rig = SoldierRig::build(object, {Color::rgb8(230, 120, 40), Color::rgb8(200, 100, 30), Color::rgb8(70, 50, 40)});
    object.addComponent<Hostage>().animator = rig.animator;
    return object;
}

// Armour only rockets, bombs and grenades get through quickly.
GameObject& tank(GameObject& parent) {
    static const MeshPtr hull = Mesh::box({3.4f, 1.4f, 6.f});
    static const MeshPtr track = Mesh::box({0.7f, 1.f, 6.4f});
    static const MeshPtr turret = Mesh::box({2.2f, 0.9f, 2.6f});
    static const MeshPtr barrel = Mesh::cylinder(0.14f, 3.6f, 10);
    const MaterialPtr green = paint("tank", Color::rgb8(84, 96, 58));
    static const MaterialPtr dark = paint("tracks", Color::rgb8(40, 40, 36));
    auto& object = GameObject::create("Army tank", &parent.transform());
    object.tag = "Tank";
    piece(object, "Hull", hull, green, {0.f, 1.2f, 0.f});
    piece(object, "TrackL", track, dark, {-1.8f, 0.5f, 0.f});
    piece(object, "TrackR", track, dark, {1.8f, 0.5f, 0.f});
    piece(object, "Turret", turret, green, {0.f, 2.35f, -0.3f});
    // Turning by 90 degrees about x lays the upright cylinder along z. At 3.6 m long and centred
    // on 2.4, it runs from 0.6, inside the turret, to 4.2, past the hull's front at 3.
    piece(object, "Barrel", barrel, dark, {0.f, 2.4f, 2.4f}, {90.f, 0.f, 0.f});
    // One box covers hull, tracks and turret. Its top at 2.8 m matches the turret's, 2.35 + 0.45,
    // but it ends at z 3.2, so the last metre of the barrel has no collider.
    object.addComponent<BoxCollider>().setSize({4.2f, 2.8f, 6.4f});
    object.getComponent<BoxCollider>()->setCenter({0.f, 1.4f, 0.f});
    hitPoints(object, 400).Effect = LevelWrecks::groundWreck();
    object.addComponent<TaskDeath>();
    return object;
}

GameObject& ammunitionRoom(GameObject& parent) {
    static const MeshPtr walls = Mesh::box({7.f, 4.f, 7.f});
    static const MeshPtr stripe = Mesh::box({7.1f, 0.6f, 7.1f});
    static const MeshPtr crate = Mesh::box({1.f, 0.8f, 1.f});
    auto& object = GameObject::create("Ammunition room", &parent.transform());
    // The room shares the tank's tag, so code that searches by that tag finds both kinds of
    // target.
    object.tag = "Tank";
    piece(object, "Walls", walls, paint("bunker", Color::rgb8(120, 118, 104)), {0.f, 2.f, 0.f});
    // The band is 7.1 m wide against 7 for the walls, so it stands out 5 cm on each side instead
    // of flickering in the same plane.
    piece(object, "Warning", stripe, paint("warning", Color::rgb8(210, 60, 30)), {0.f, 3.4f, 0.f});
    // The crates touch the south wall from outside: the wall is at z -3.5 and each crate spans
    // -4.5 to -3.5. The collider below covers the walls only.
    for (float x : {-2.f, 0.f, 2.f}) piece(object, "Crate", crate, paint("ammo", Color::rgb8(90, 100, 50)), {x, 0.4f, -4.f});
    object.addComponent<BoxCollider>().setSize({7.f, 4.f, 7.f});
    object.getComponent<BoxCollider>()->setCenter({0.f, 2.f, 0.f});
    hitPoints(object, 400).Effect = LevelWrecks::groundWreck();
    object.addComponent<TaskDeath>();
    return object;
}

GameObject& rotor(GameObject& parent, const std::string& name, Vector3 at, Vector3 size, Vector3 tilt) {
    static const MaterialPtr blade = paint("rotor", Color::rgb8(30, 30, 30));
    GameObject& hub = piece(parent, name, Mesh::box(size), blade, at, tilt);
    hub.addComponent<RotateAround>().Speed = 900.f;
    // The blades stand still until this component is enabled.
    hub.getComponent<RotateAround>()->setEnabled(false);
    return hub;
}

GameObject& helicopter(GameObject& parent) {
    static const MeshPtr cabin = Mesh::box({2.4f, 2.2f, 4.6f});
    static const MeshPtr tail = Mesh::box({0.5f, 0.6f, 5.f});
    static const MeshPtr skid = Mesh::box({0.15f, 0.15f, 4.2f});
    static const MeshPtr glass = Mesh::box({2.f, 1.1f, 0.8f});
    const MaterialPtr olive = paint("helicopter", Color::rgb8(70, 86, 60));
    auto& object = GameObject::create("Escape helicopter", &parent.transform());
    piece(object, "Cabin", cabin, olive, {0.f, 1.6f, 0.f});
    piece(object, "Glass", glass, paint("canopy", Color::rgb8(140, 190, 220)), {0.f, 2.f, 2.4f});
    piece(object, "Tail", tail, olive, {0.f, 2.f, -4.6f});
    piece(object, "SkidL", skid, olive, {-1.1f, 0.1f, 0.f});
    piece(object, "SkidR", skid, olive, {1.1f, 0.1f, 0.f});
    auto& heli = object.addComponent<Helicopter>();
    heli.LargePropelar = rotor(object, "LargeRotor", {0.f, 2.9f, 0.f}, {0.3f, 0.06f, 10.f}, {});
    heli.SmallPropelar = rotor(object, "SmallRotor", {0.35f, 2.2f, -6.9f}, {0.06f, 1.8f, 0.2f}, {});
    auto& flight = object.addComponent<HelicopterFlight>();
    // Helicopter and HelicopterFlight refer to the same two hubs, so the two fields above must be
    // filled before this list is made.
    flight.rotors = {heli.LargePropelar, heli.SmallPropelar};
    auto& engine = object.addComponent<AudioSource>();
    engine.clip = AudioSynth::noise("rotor", 1.f, {}, 0.4f, 3);
    engine.loop = true;
    engine.playOnAwake = false;
    // As a trigger, the box lets people walk up to the cabin. It is 6 m wide, so it reaches 1.8 m
    // beyond the cabin's sides at x 1.2.
    auto& pad = object.addComponent<BoxCollider>();
    pad.setTrigger(true);
    pad.setSize({6.f, 4.f, 9.f});
    pad.setCenter({0.f, 2.f, 0.f});
    return object;
}

GameObject& objectFor(GameObject& parent, const ShooterMissions::Objective& objective) {
    using ShooterMissions::Task;
    // There is no default label, so a compiler can warn when a new Task is left out. None takes
    // the same way out as Helicopter, so a caller with an empty second objective must skip the
    // call or it gets a helicopter.
    switch (objective.task) {
    case Task::Weapon: return weaponPickup(parent, objective.weapon);
    case Task::Documents: return documents(parent);
    case Task::Hostage: return hostage(parent);
    case Task::Tank: return tank(parent);
    case Task::AmmoRoom: return ammunitionRoom(parent);
    case Task::Helicopter:
    case Task::None: break;
    }
    return helicopter(parent);
}

} // namespace

Toughness toughness(int difficulty) {
    static constexpr std::array<Toughness, 3> levels = {{
        {60, 5, 0.45f, 1.1f, 6.f},
        {85, 7, 0.38f, 0.8f, 4.5f},
        {110, 9, 0.32f, 0.55f, 3.2f},
    }};
    // Out-of-range difficulties are clamped to the nearest row: -1 gives the first and 7 the
    // third. Difficulty 1 gives guards 85 health, 7 damage, a 0.8 s reaction and 4.5 degrees of
    // spread.
    return levels[size_t(difficulty < 0 ? 0 : difficulty > 2 ? 2 : difficulty)];
}

Soldier soldier(GameObject& parent) {
    auto& object = GameObject::create("Soldier", &parent.transform());
    object.tag = "Player";
    walker(object);
    SoldierRig::Rig rig = SoldierRig::build(object, {Color::rgb8(76, 92, 62), Color::rgb8(50, 60, 42), Color::rgb8(60, 72, 50)});
    object.addComponent<WeaponController>();
    auto& controller = object.addComponent<SoldierController>();
    controller.model = rig.model->transform();
    controller.animator = rig.animator;
    Soldier made{&controller, {}};
    // Both lists are filled in weapon-number order, so index 2 is weapon 2 in each. The grenade
    // hand is appended to players after the loop and must stay last, as its index is
    // ShooterWeapons::count.
    for (int number = 0; number < ShooterWeapons::count; ++number) {
        WeaponLauncher& weapon = ShooterWeapons::build(*rig.hand, number, playerShots);
        controller.weapons.emplace_back(&weapon.gameObject());
        made.players.push_back(&weapon.gameObject());
    }
    WeaponLauncher& grenades = ShooterWeapons::grenadeThrower(*rig.hand);
    controller.grenadeThrower = grenades;
    made.players.push_back(&grenades.gameObject());
    // The corpse repeats the first colour given to the rig above, so the two should change
    // together.
    hitPoints(object, 100).Effect = fallen(Color::rgb8(76, 92, 62));
    object.addComponent<SoldierDead>();
    return made;
}

GameObject& guard(GameObject& parent, Vector3 at, const std::vector<Vector3>& cover, const Toughness& t) {
    auto& object = GameObject::create("Guard", &parent.transform());
    object.tag = "Enemy";
    object.transform().setLocalPosition(at);
    // Turned to face south, towards the side the soldier starts from.
    object.transform().setRotation(Quaternion::euler(0.f, 180.f, 0.f));
    walker(object);
    SoldierRig::Rig rig = SoldierRig::build(object, {Color::rgb8(120, 110, 92), Color::rgb8(70, 62, 52), Color::rgb8(40, 40, 40)});
    object.addComponent<WeaponController>().ai = true;
    auto& enemy = object.addComponent<EnemySoldier>();
    enemy.weapon = ShooterWeapons::enemyRifle(*rig.hand, t.damage, t.fireRate);
    enemy.animator = rig.animator;
    enemy.reactionSeconds = t.reactionSeconds;
    enemy.aimSpreadDegrees = t.aimSpreadDegrees;
    // Route and cover spots are world positions, made by adding offsets to the parent's position.
    // That holds only while the parent is neither rotated nor scaled. With the parent at x -520
    // and a guard at -8, the route runs from -533 to -523.
    Vector3 world = parent.transform().position() + at;
    enemy.route = {world + Vector3{-5.f, 0.f, 0.f}, world + Vector3{5.f, 0.f, 0.f}};
    // The spot is 1.4 m north of the crate's centre, which keeps the crate between the guard and a
    // soldier coming from the south. A crate at z -10 gives a spot at -8.6.
    for (Vector3 spot : cover) enemy.coverSpots.push_back(parent.transform().position() + spot + Vector3{0.f, 0.f, 1.4f});
    hitPoints(object, t.health).Effect = fallen(Color::rgb8(120, 110, 92));
    object.addComponent<EnemyDeath>();
    MapMarks::mark(object, enemyMark);
    return object;
}

// The task's object sits in a holder of its own: the counter switches the holder on, also
// again once the task is done, and a picked-up or destroyed object must stay gone.
GameObject& task(GameObject& parent, const ShooterMissions::Objective& objective, Vector3 centre) {
    auto& holder = GameObject::create("Task", &parent.transform());
    GameObject& object = objectFor(holder, objective);
    // This sets a world position, so the mission's centre is added here and the holder's own place
    // doesn't matter.
    object.transform().setPosition(centre + objective.at);
    if (objective.task == ShooterMissions::Task::Helicopter || objective.task == ShooterMissions::Task::Tank)
        object.transform().setRotation(Quaternion::euler(0.f, 180.f, 0.f));
    MapMarks::mark(object, taskMark);
    // Switched off last, when the object and its map mark are complete. The caller gets the
    // holder, which is what has to be activated to show the task.
    holder.setActive(false);
    return holder;
}

} // namespace ShooterActors
