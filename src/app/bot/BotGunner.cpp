/*
 * Turns the aircraft's aim and weapon state into presses of two touch buttons. Each engage() call
 * first finishes a pending weapon switch, then chooses a weapon, then decides whether to fire. The
 * two held flags remember what was last sent, so release() must run when the target goes, or a
 * button stays down.
 */
#include "app/bot/BotGunner.h"

#include "platform/combat/WeaponController.h"
#include "platform/combat/WeaponLauncher.h"
#include "platform/core/GameObject.h"
#include "platform/input/TouchControls.h"

namespace app {

namespace {

using engine::TouchControls;
using engine::Vector3;

constexpr int gun = 0;
constexpr int missiles = 1;
constexpr float gunRange = 450.f;
constexpr float gunAim = 0.996f;  // about 5 degrees off the nose

bool missilesReady(const engine::WeaponController& weapons) {
    // The count is checked first because a lone gun leaves no entry at index 1.
    const engine::WeaponLauncher* rack =
        weapons.launcherCount() > missiles ? weapons.weaponLists[size_t(missiles)].get() : nullptr;
    return rack && !rack->isReloading();
}

} // namespace

void BotGunner::engage(const engine::GameObject& aircraft, const engine::GameObject& target) {
    const auto* weapons = aircraft.getComponent<engine::WeaponController>();
    if (!weapons) return;
    // A tap lasts one frame: the button goes down, then up the next frame.
    if (switchHeld_) {
        switchHeld_ = false;
        TouchControls::setButton("Fire2", false);
        return;
    }
    choose(*weapons);
    // choose() may just have pressed the switch button; fire then stays up for that frame.
    hold(!switchHeld_ && onTarget(aircraft, *weapons, target));
}

void BotGunner::release() {
    hold(false);
    if (switchHeld_) TouchControls::setButton("Fire2", false);
    switchHeld_ = false;
}

void BotGunner::choose(const engine::WeaponController& weapons) {
    const int wanted = missilesReady(weapons) ? missiles : gun;
    // Compared afresh after each tap, so a switch that has not taken effect is tapped again: down,
    // up, then another look.
    if (weapons.currentWeapon() == wanted) return;
    hold(false);
    switchHeld_ = true;
    TouchControls::setButton("Fire2", true);
}

// A missile goes once it has locked onto this target; the gun fires along the nose.
bool BotGunner::onTarget(const engine::GameObject& aircraft, const engine::WeaponController& weapons,
                         const engine::GameObject& target) const {
    const engine::WeaponLauncher* launcher = weapons.currentLauncher();
    if (!launcher) return false;
    if (weapons.currentWeapon() == missiles) return launcher->target() == &target;
    const Vector3 toTarget = target.transform().position() - aircraft.transform().position();
    // The dot product of two unit vectors is the cosine of the angle between them: 3 degrees off
    // gives 0.9986 and fires, 6 degrees gives 0.9945 and does not.
    return toTarget.magnitude() < gunRange &&
           Vector3::dot(toTarget.normalized(), aircraft.transform().forward()) > gunAim;
}

void BotGunner::hold(bool fire) {
    // Only changes reach the controls, so a steady hold sends one press.
    if (fire == fireHeld_) return;
    fireHeld_ = fire;
    TouchControls::setButton("Fire1", fire);
}

} // namespace app
