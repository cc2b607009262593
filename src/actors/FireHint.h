#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace engine {
class WeaponLauncher;
}

// Beside the player's weapon launcher: at the first lock of a new player's flight it holds
// the aircraft still in the air and points at the fire control.
class FireHint : public engine::Behaviour {
public:
    engine::Ref<engine::WeaponLauncher> launcher;

    bool fired() const { return fired_; }

protected:
    void start() override;
    void update() override;

private:
    bool locked() const;
    void holdAircraftStill(const engine::GameObject& target);

    bool fired_ = false;
};
