#pragma once

namespace engine {
class GameObject;
class Image;
}

// The on-screen fighting and steering controls of the flight: the fire button (showing the
// current weapon) and the weapon switch, the two steering layouts (arrow buttons or a stick),
// and the panel where the player picks one of them, which holds the level while open.
namespace CombatControls {

// planeControls is the group the briefing's OK shows; the choice panel goes on canvas.
// Returns the fire button's picture.
engine::Image& build(engine::GameObject& canvas, engine::GameObject& planeControls);

} // namespace CombatControls
