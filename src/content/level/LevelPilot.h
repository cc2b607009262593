#pragma once

namespace engine {
class GameObject;
class Image;
class Slider;
}
class FlightView;

// What turns a level aircraft into the player's fighter: weapons on the fire buttons, the
// camera key and cockpit camera, the HUD, hit points with the health bar, and a crash or a
// shoot-down that fails the level.
namespace LevelPilot {

struct Cockpit {
    FlightView* view = nullptr;
    engine::Slider* health = nullptr;
    engine::Image* fireIcon = nullptr;
};

void equip(engine::GameObject& aircraft, const Cockpit& cockpit);

} // namespace LevelPilot
