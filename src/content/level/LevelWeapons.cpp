/*
 * Arms an aircraft with a gun and a missile rack, then ties both to a weapon controller and a
 * flight system. Each launcher holds a prefab, a function that builds a fresh projectile when
 * called, so the damage chosen in the loadout travels inside it. The launchers must exist before
 * the controller's list is filled.
 */
#include "content/level/LevelWeapons.h"

#include "actors/FlightSystem.h"
#include "content/art/Pictures.h"
#include "platform/combat/Bullet.h"
#include "platform/combat/Missile.h"
#include "platform/combat/WeaponController.h"
#include "platform/combat/WeaponLauncher.h"
#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Image.h"

#include <memory>

using namespace engine;

namespace {

constexpr const char* shotTag = "Shot";

MaterialPtr glowing(const std::string& name, Color color) {
    auto made = std::make_shared<Material>();
    made->name = name;
    made->color = color;
    made->unlit = true;
    return made;
}

// P is the projectile component and must have a damage field; the typed reference lets the caller
// set the rest of its flight values.
template <class P>
P& shot(const std::string& name, const MeshPtr& mesh, const MaterialPtr& look, int damage) {
    auto& object = GameObject::create(name);
    object.tag = shotTag;
    auto& renderer = object.addComponent<MeshRenderer>();
    renderer.mesh = mesh;
    renderer.material = look;
    renderer.castShadows = false;
    auto& round = object.addComponent<P>();
    round.damage = damage;
    return round;
}

// Mesh and material are static, so all rounds share them, while damage is captured by value
// because the prefab outlives this call. At speed 700 for 1.5 a round covers 1050, past the gun's
// lock distance of 700.
Prefab gunRound(int damage) {
    static const MeshPtr tracer = Mesh::box({0.25f, 0.25f, 4.f});
    static const MaterialPtr look = glowing("tracer", Color::rgb8(255, 220, 120));
    return [damage]() -> GameObject& {
        auto& round = shot<Bullet>("Round", tracer, look, damage);
        round.speed = 700.f;
        round.lifeTime = 1.5f;
        return round.gameObject();
    };
}

// Speed 160 for 6 gives a path of 960, a little over the rack's lock distance of 900, so a long
// chase with turns can run out first.
Prefab missile(int damage) {
    static const MeshPtr body = Mesh::box({0.5f, 0.5f, 3.f});
    static const MaterialPtr look = glowing("missile", Color::rgb8(240, 240, 240));
    return [damage]() -> GameObject& {
        auto& round = shot<Missile>("Missile", body, look, damage);
        round.speed = 160.f;
        round.lifeTime = 6.f;
        round.turnSpeed = 70.f;
        round.blastRadius = 18.f;
        round.fuseDistance = 8.f;
        return round.gameObject();
    };
}

// The launcher sits on a child object, so the mount is an offset that moves with the aircraft.
WeaponLauncher& launcher(GameObject& aircraft, const std::string& name, Vector3 mount, Prefab projectile,
                         const std::vector<std::string>& targetTags) {
    auto& pylon = GameObject::create(name, &aircraft.transform());
    pylon.transform().setLocalPosition(mount);
    auto& weapon = pylon.addComponent<WeaponLauncher>();
    weapon.projectile = std::move(projectile);
    weapon.targetTags = targetTags;
    weapon.owner = aircraft;
    return weapon;
}

} // namespace

namespace LevelWeapons {

WeaponController& arm(GameObject& aircraft, const Loadout& loadout) {
    auto& gun = launcher(aircraft, "Gun", {0.f, 0.f, 5.f}, gunRound(loadout.gunDamage), loadout.targetTags);
    gun.fireRate = loadout.gunFireRate;
    gun.infinityAmmo = true;
    gun.distanceLock = 700.f;
    auto& rack = launcher(aircraft, "MissileRack", {0.f, -0.8f, 2.f}, missile(loadout.missileDamage),
                          loadout.targetTags);
    rack.fireRate = loadout.missileFireRate;
    // The rack starts full, with the loadout's count as both stock and limit.
    rack.ammo = rack.ammoMax = loadout.missiles;
    rack.reloadTime = 8.f;
    rack.distanceLock = 900.f;
    rack.aimDirection = 0.85f;

    auto& weapons = aircraft.addComponent<WeaponController>();
    // The order is shared with weaponIcons below, gun first and rack second; swapping one list
    // alone would show the wrong icon.
    weapons.weaponLists = {gun, rack};
    weapons.ai = loadout.ai;
    weapons.weaponIcons = {Pictures::crosshair(), Pictures::targetMark()};
    weapons.fireButtonIcon = loadout.fireButtonIcon;
    // The button icon may be null, in which case no sprite is set; otherwise it shows the gun's
    // icon from the start.
    if (loadout.fireButtonIcon) loadout.fireButtonIcon->sprite = weapons.weaponIcons.front();
    // The flight system is added here too, because it needs the controller just made.
    auto& flight = aircraft.addComponent<FlightSystem>();
    flight.AI = loadout.ai;
    flight.WeaponControl = weapons;
    return weapons;
}

} // namespace LevelWeapons
