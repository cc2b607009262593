#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"

#include <vector>

namespace engine {

class Image;
class WeaponLauncher;

// An aircraft's weapons: an ordered list of launchers and the current one.
class WeaponController : public Behaviour {
public:
    // In firing order; left empty, the launchers found on this object and its children at start.
    std::vector<Ref<WeaponLauncher>> weaponLists;
    // Icon of each launcher (same index), shown on the fire button of a player's aircraft.
    std::vector<SpritePtr> weaponIcons;
    // The picture of the on-screen fire button; may be empty.
    Ref<Image> fireButtonIcon;
    // AI aircraft have no fire button to dress.
    bool ai = false;

    int currentWeapon() const { return currentWeapon_; }
    int launcherCount() const { return static_cast<int>(weaponLists.size()); }
    WeaponLauncher* currentLauncher() const;

    // The launcher's own fire rate, ammunition and reload decide whether a shot leaves.
    void launchWeapon();
    void launchWeapon(int index);
    // Next launcher, wrapping to the first.
    void switchWeapon();

protected:
    void start() override;

private:
    void showIcon() const;

    int currentWeapon_ = 0;
};

} // namespace engine
