#pragma once

#include <memory>

class GamePlayUIController;
class GamePlayNotificationController;
class ShooterTexts;
class Timer;

namespace engine {
class GameObject;
class Image;
class Text;
}

// The shooter's screens on one canvas: the in-game panel (radar, timer, hint, readouts,
// crosshair), the briefing, pause, won and failed panels and the loading screens.
namespace ShooterPanels {

struct Built {
    engine::GameObject* canvas = nullptr;
    engine::Image* health = nullptr;
    engine::Text* weapon = nullptr;
    engine::Text* kit = nullptr;
    engine::Text* enemies = nullptr;
};

Built build(GamePlayUIController& ui, GamePlayNotificationController& hints, Timer& timer, const ShooterTexts& texts,
            int levelNumber);

} // namespace ShooterPanels
