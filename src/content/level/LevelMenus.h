#pragma once

#include "platform/core/Ref.h"

#include <memory>

class gameEmpire;
namespace engine {
class Canvas;
class GameObject;
class Image;
class Slider;
class Text;
}
namespace my {
class GameManager;
}

// The level's screens on one canvas named "Canvas": the HUD, the flight controls, the
// briefing, pause, failed, revive, time's up and complete menus, the placement cover,
// and the loading overlays on a canvas of their own above it.
namespace LevelMenus {

struct Screens {
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::Text> clock;
    engine::Ref<engine::Slider> throttle;
    engine::Ref<engine::Slider> health;
    engine::Ref<engine::GameObject> blockOut;
    engine::Ref<engine::GameObject> wrongGateHint;
};

// Builds every screen and wires the level controller's screen, reward and loading fields to them.
Screens build(my::GameManager& manager, std::shared_ptr<const gameEmpire> empire);

} // namespace LevelMenus
