/*
 * Keeps the index of the current launcher and passes fire commands to it. The index may lie
 * outside the list; currentLauncher checks it and then gives null, so firing does nothing.
 */
#include "platform/combat/WeaponController.h"

#include "platform/combat/WeaponLauncher.h"
#include "platform/ui/Image.h"

namespace engine {

void WeaponController::start() {
    // A list filled in beforehand keeps its order; the search runs for an empty one.
    if (!weaponLists.empty()) return;
    for (WeaponLauncher* launcher : getComponentsInChildren<WeaponLauncher>(true)) weaponLists.emplace_back(launcher);
}

WeaponLauncher* WeaponController::currentLauncher() const {
    if (currentWeapon_ < 0 || currentWeapon_ >= launcherCount()) return nullptr;
    return weaponLists[size_t(currentWeapon_)].get();
}

void WeaponController::launchWeapon() {
    if (WeaponLauncher* launcher = currentLauncher()) launcher->shoot();
}

void WeaponController::launchWeapon(int index) {
    currentWeapon_ = index;
    launchWeapon();
}

void WeaponController::switchWeapon() {
    currentWeapon_ += 1;
    // With no launchers the index returns to 0, which currentLauncher still rejects.
    if (currentWeapon_ >= launcherCount()) currentWeapon_ = 0;
    if (!ai) showIcon();
}

void WeaponController::showIcon() const {
    Image* button = fireButtonIcon.get();
    if (!button || currentWeapon_ >= int(weaponIcons.size())) return;
    button->sprite = weaponIcons[size_t(currentWeapon_)];
}

} // namespace engine
