#pragma once

namespace engine {
class GameObject;
class WeaponController;
}

namespace app {

// The bot's trigger finger: holds "Fire1" while the weapon on the fire button would hit the
// target, and taps "Fire2" to take the missiles when they are loaded and the gun while they
// reload. It reads what a player sees: the target, the aim and the fire button's weapon.
class BotGunner {
public:
    // Once per frame while a target is up.
    void engage(const engine::GameObject& aircraft, const engine::GameObject& target);
    // Lets go of both buttons.
    void release();

private:
    void choose(const engine::WeaponController& weapons);
    bool onTarget(const engine::GameObject& aircraft, const engine::WeaponController& weapons,
                  const engine::GameObject& target) const;
    void hold(bool fire);

    bool switchHeld_ = false;
    bool fireHeld_ = false;
};

} // namespace app
