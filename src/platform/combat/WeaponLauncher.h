#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"

#include <string>
#include <vector>

namespace engine {

class WeaponController;

// Fires copies of a projectile template from its own position along its own forward axis,
// limited by fire rate and ammunition, and picks the target a homing projectile steers to.
class WeaponLauncher : public Behaviour {
public:
    Prefab projectile;               // must build an object carrying a Projectile
    float fireRate = 0.1f;           // seconds between shots
    int ammo = 100;                  // rounds in the magazine
    int ammoMax = 100;               // magazine size refilled by a reload
    bool infinityAmmo = false;
    float reloadTime = 2.f;          // seconds from the last round to a full magazine
    float distanceLock = 500.f;      // a target must be nearer than this
    float aimDirection = 0.8f;       // smallest dot of forward and the unit direction to a target
    std::vector<std::string> targetTags;
    // The aircraft the shots belong to; left empty, the object of the WeaponController above.
    Ref<GameObject> owner;

    // True when a shot left.
    bool shoot();
    bool isReloading() const { return reloading_; }
    // Refills a magazine that is not full, taking the reload time.
    void reload();
    // The target locked by the last search (every frame for a player's launcher, at each homing
    // shot for an AI's): within lock distance and the aim cone when chosen.
    GameObject* target() const { return target_.get(); }
    bool inSight(const GameObject& object) const;

protected:
    void start() override;
    void update() override;

private:
    bool isPlayers() const;
    void findTarget();
    void launch();
    void scheduleNextShot();
    void startReload();

    Ref<WeaponController> controller_;
    Ref<GameObject> target_;
    float nextShotTime_ = 0.f;
    float reloadDoneTime_ = 0.f;
    bool reloading_ = false;
};

} // namespace engine
