#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class SoldierController;
class GamePlayUIController;

namespace engine {
class Image;
class Text;
}

// The soldier's readouts: health, weapon and rounds, grenades, health boxes and coins;
// Escape pauses and resumes.
class ShooterHud : public engine::Behaviour {
public:
    engine::Ref<SoldierController> soldier;
    engine::Ref<GamePlayUIController> screens;
    engine::Ref<engine::Image> health;
    engine::Ref<engine::Text> weapon;
    engine::Ref<engine::Text> kit;

protected:
    void update() override;
};
