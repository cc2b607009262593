/*
 * Turns a table of weapon designs into working launchers. The public builders pick a row, or
 * change a copy of one, and pass it to mount, which makes the gun model, its launcher and its
 * muzzle flash. The launcher gets a prefab from projectile: a function that creates a new round
 * each time it is called. Fixed meshes and materials live in function-local statics, so repeated
 * shots share them.
 */
#include "content/shooter/ShooterWeapons.h"

#include "actors/Grenade.h"
#include "actors/MuzzleFlash.h"
#include "actors/RemoteBomb.h"
#include "content/shooter/ShooterSounds.h"
#include "platform/combat/Bullet.h"
#include "platform/combat/Missile.h"
#include "platform/combat/WeaponLauncher.h"
#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

#include <array>

using namespace engine;

namespace ShooterWeapons {

namespace {

// Chooses the projectile component and its blast, and in mount also the firing sound and the
// target tags.
enum class Round { Bullet, Rocket, Bomb, Grenade };

struct Design {
    // The only part of a design that callers can read, through stats(); the other fields stay in
    // this file.
    Stats stats;
    Round round;
    // Zero marks a round that does not fly; its lifetime cannot then be worked out from the range.
    float speed;
    Vector3 size;  // the gun model
    Color color;
};

// Content: what each weapon does in a mission.
const std::array<Design, count> designs = {{
    {{"Pistol", 34, 0.32f, 12, 1.2f, 70.f}, Round::Bullet, 160.f, {0.06f, 0.14f, 0.28f}, Color::rgb8(40, 40, 44)},
    {{"Rifle", 28, 0.14f, 30, 1.8f, 120.f}, Round::Bullet, 220.f, {0.07f, 0.14f, 0.9f}, Color::rgb8(58, 50, 40)},
    {{"SMG", 20, 0.08f, 40, 1.6f, 80.f}, Round::Bullet, 180.f, {0.07f, 0.16f, 0.55f}, Color::rgb8(34, 36, 40)},
    {{"Shotgun", 90, 0.8f, 8, 2.2f, 35.f}, Round::Bullet, 140.f, {0.09f, 0.12f, 0.8f}, Color::rgb8(80, 56, 36)},
    {{"Sniper rifle", 120, 1.1f, 6, 2.4f, 300.f}, Round::Bullet, 400.f, {0.06f, 0.12f, 1.2f}, Color::rgb8(50, 60, 46)},
    {{"Rocket launcher", 480, 1.4f, 4, 2.5f, 200.f}, Round::Rocket, 45.f, {0.16f, 0.16f, 1.1f}, Color::rgb8(70, 84, 54)},
    {{"Remote bomb", 600, 0.5f, 3, 1.f, 0.f}, Round::Bomb, 0.f, {0.22f, 0.14f, 0.22f}, Color::rgb8(150, 40, 30)},
    {{"Grenade launcher", 160, 0.9f, 6, 2.4f, 60.f}, Round::Grenade, 28.f, {0.12f, 0.14f, 0.7f}, Color::rgb8(60, 66, 50)},
}};

// Makes a new material on every call, so callers that want to share one keep it in a static.
MaterialPtr look(const std::string& name, Color color, bool glowing) {
    auto made = std::make_shared<Material>();
    made->name = name;
    made->color = color;
    made->unlit = glowing;
    return made;
}

void show(GameObject& object, const MeshPtr& mesh, const MaterialPtr& material, bool shadows = true) {
    auto& renderer = object.addComponent<MeshRenderer>();
    renderer.mesh = mesh;
    renderer.material = material;
    renderer.castShadows = shadows;
}

template <class P>
P& round(const std::string& name, const std::string& tag, const MeshPtr& mesh, const MaterialPtr& material, int damage) {
    // P has to be a component with a damage field. The reference returned is to that component, so
    // the caller can set speed, lifetime and effect before handing out the object.
    auto& object = GameObject::create(name);
    object.tag = tag;
    show(object, mesh, material, false);
    auto& shot = object.addComponent<P>();
    shot.damage = damage;
    return shot;
}

Prefab impact() {
    static const MeshPtr puff = Mesh::sphere(0.18f, 6);
    static const MaterialPtr dust = look("impact", Color::rgb8(255, 210, 140), true);
    // Captures nothing, as statics need no capture. Each spark removes itself after 0.08 seconds.
    return []() -> GameObject& {
        auto& spark = GameObject::create("Impact");
        show(spark, puff, dust, false);
        destroy(spark, 0.08f);
        return spark;
    };
}

Prefab blastFlash(float radius) {
    static const MaterialPtr fire = look("blast", Color::rgb8(255, 150, 50), true);
    return [radius]() -> GameObject& {
        auto& burst = GameObject::create("Blast");
        // The mesh is made anew for each blast because its size depends on the radius: a blast
        // radius of 7 passes 3.5. Only the material is shared.
        show(burst, Mesh::sphere(radius * 0.5f, 10), fire, false);
        destroy(burst, 0.25f);
        return burst;
    };
}

Prefab projectile(const Design& design, const std::string& tag) {
    static const MeshPtr tracer = Mesh::box({0.04f, 0.04f, 0.9f});
    static const MaterialPtr tracerLook = look("tracer", Color::rgb8(255, 230, 150), true);
    static const MeshPtr rocket = Mesh::box({0.14f, 0.14f, 0.8f});
    static const MaterialPtr rocketLook = look("rocket", Color::rgb8(200, 200, 190), false);
    static const MeshPtr ball = Mesh::sphere(0.12f, 8);
    static const MaterialPtr grenadeLook = look("grenade", Color::rgb8(60, 80, 40), false);
    static const MeshPtr brick = Mesh::box({0.35f, 0.2f, 0.35f});
    static const MaterialPtr bombLook = look("bomb", Color::rgb8(170, 30, 20), false);
    // Taken into locals so that the lambdas copy them. The prefab runs long after this call, when
    // the Design that enemyRifle or grenadeThrower passed by reference is gone.
    const int damage = design.stats.damage;
    const float speed = design.speed;
    // Lifetime is what ends the flight at the stated range: the pistol's 70 / 160 gives about 0.44
    // seconds, the rocket's 200 / 45 about 4.4. The test keeps the bomb, with speed 0, from
    // dividing by zero.
    const float life = speed > 0.f ? design.stats.range / speed : 0.f;
    switch (design.round) {
    case Round::Rocket:
        return [=]() -> GameObject& {
            auto& shot = round<Missile>("Rocket", tag, rocket, rocketLook, damage);
            shot.speed = speed;
            shot.lifeTime = life;
            shot.turnSpeed = 8.f;  // a nudge toward a target, not a guided missile
            shot.blastRadius = 7.f;
            shot.fuseDistance = 2.f;
            shot.impactEffect = blastFlash(7.f);
            return shot.gameObject();
        };
    case Round::Bomb:
        return [=]() -> GameObject& {
            auto& shot = round<RemoteBomb>("RemoteBomb", tag, brick, bombLook, damage);
            shot.speed = 0.f;
            // A fixed lifetime, because the computed one is 0 for a bomb.
            shot.lifeTime = 600.f;
            shot.blastRadius = 8.f;
            shot.impactEffect = blastFlash(8.f);
            return shot.gameObject();
        };
    case Round::Grenade:
        return [=]() -> GameObject& {
            auto& shot = round<Grenade>("Grenade", tag, ball, grenadeLook, damage);
            shot.speed = speed;
            // Also fixed, so a grenade's range and speed do not change how long it lasts.
            shot.lifeTime = 6.f;
            shot.blastRadius = 6.f;
            shot.impactEffect = blastFlash(6.f);
            return shot.gameObject();
        };
    // Bullets leave the switch for the return below. A new Round value without its own case would
    // end up there too and fly as a bullet.
    case Round::Bullet: break;
    }
    return [=]() -> GameObject& {
        auto& shot = round<Bullet>("Round", tag, tracer, tracerLook, damage);
        shot.speed = speed;
        shot.lifeTime = life;
        shot.impactEffect = impact();
        return shot.gameObject();
    };
}

// Hangs the gun under the hand, so it follows the arm, and returns the launcher that sits on the
// gun object.
WeaponLauncher& mount(GameObject& hand, const Design& design, const std::string& tag) {
    auto& gun = GameObject::create(design.stats.name, &hand.transform());
    show(gun, Mesh::box(design.size), look(design.stats.name, design.color, false));
    auto& launcher = gun.addComponent<WeaponLauncher>();
    launcher.projectile = projectile(design, tag);
    launcher.fireRate = design.stats.fireRate;
    // The weapon starts with a full magazine.
    launcher.ammo = launcher.ammoMax = design.stats.magazine;
    launcher.reloadTime = design.stats.reloadTime;
    launcher.distanceLock = design.stats.range;
    // Other rounds keep the launcher's own default tags.
    if (design.round == Round::Rocket) launcher.targetTags = {"Tank"};
    auto& flash = GameObject::create("Flash", &gun.transform());
    // Just beyond the muzzle: half the model's length plus a small gap, so the rifle's 0.9 gives
    // 0.45 + 0.08 = 0.53.
    flash.transform().setLocalPosition({0.f, 0.f, design.size.z * 0.5f + 0.08f});
    static const MeshPtr burst = Mesh::sphere(0.09f, 6);
    static const MaterialPtr flame = look("muzzleFlash", Color::rgb8(255, 220, 120), true);
    show(flash, burst, flame, false);
    flash.setActive(false);
    auto& muzzle = gun.addComponent<MuzzleFlash>();
    muzzle.flash = flash;
    // Everything that is not a bullet uses the launch sound, the bomb included.
    muzzle.report = design.round == Round::Bullet ? ShooterSounds::gunshot() : ShooterSounds::launch();
    return launcher;
}

} // namespace

// Valid numbers are 0 to 7. The at() call throws std::out_of_range for others, and a negative
// number becomes a huge size_t and throws as well.
const Stats& stats(int number) { return designs.at(size_t(number)).stats; }

WeaponLauncher& build(GameObject& hand, int number, const std::string& shotTag) {
    return mount(hand, designs.at(size_t(number)), shotTag);
}

WeaponLauncher& enemyRifle(GameObject& hand, int damage, float fireRate) {
    // A copy, so the player's rifle in the table keeps its own values. Range 60 at speed 90 gives
    // these rounds a lifetime of about 0.67 seconds.
    Design rifle = designs[1];
    rifle.stats.damage = damage;
    rifle.stats.fireRate = fireRate;
    rifle.stats.magazine = 20;
    rifle.stats.range = 60.f;
    rifle.speed = 90.f;
    return mount(hand, rifle, "Enemy");
}

WeaponLauncher& grenadeThrower(GameObject& hand) {
    Design grenade = designs[7];
    grenade.stats.name = "GrenadeHand";
    grenade.stats.fireRate = 1.f;
    grenade.speed = 16.f;
    // A model of zero size leaves nothing to see in the hand, and the flash then sits 0.08 in
    // front of it.
    grenade.size = {0.f, 0.f, 0.f};
    WeaponLauncher& thrower = mount(hand, grenade, "PlayerShot");
    thrower.infinityAmmo = true;
    return thrower;
}

} // namespace ShooterWeapons
